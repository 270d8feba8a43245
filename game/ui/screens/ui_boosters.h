#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/model/progress/boosters.h"

namespace pomvel::ui {
class Button;
}

namespace pomvel::game {

class Global;
class UIDuration;
class UIRoot;
struct LevelConfig;

/// The boosters popup, the time-warp buttons, and what the HUD shows of both. Its own object stays active, so that the
/// HUD is kept up to date while the popup is closed.
class UIBoosters final : public SceneBehaviour {
 public:
  /// One booster, as it was at the last reading.
  struct Entry {
    std::string id;
    double activeUntilTime = 0;
    double nextFreeTime = 0;
    bool canExtend = false;
    bool canActivate = false;
    int charges = 0;
    double activatedAt = 0;

    /// The share of the current run that is still to come.
    double ShareLeftAt(double now) const { return (activeUntilTime - now) / (activeUntilTime - activatedAt); }
  };

  /// The popup is open while this root's object is active.
  Ref<UIRoot> PopupRoot;
  Ref<IBoosters> WatchedBoosters;
  /// The badge, which shows while the booster of that id runs.
  Ref<UIRoot> TopLeftBoosterUI;
  std::string TopLeftBoosterUIId;
  /// For the warp that a video pays for. Its object is also the root of "next_timewarp_timer".
  Ref<ui::Button> ButtonTimewarp;
  Ref<UIRoot> ButtonTimewarpPremiumRoot;
  Ref<UIRoot> ButtonBoostersRoot;
  /// Where the two time-warp buttons are. It closes when a warp begins.
  Ref<SceneObject> TimewarpDialog;

  void Toggle();
  /// Once a second, for what follows the clock or the supply of videos.
  void Refresh();
  void UpdateUINextTimewarp();
  void UpdateUIButtonBoosters();
  void RefreshTopLeftUI();

  /// Returns whether it was paid for. A booster that costs less than 1 is not for sale.
  bool ExtendBoosterPremium(const std::string& boosterType);

  /// Asks for the video whose reward is `DoTimeWarp`.
  void RequestTimeWarp();
  /// Nothing while the free warp is locked or has to be waited for.
  void DoTimeWarp();
  /// Leaves the wait for the free warp as long as it was.
  void DoPremiumTimewarp();
  /// How many game seconds a time warp skips in the current level, with the tech tree's bonuses.
  static double TimeWarpDuration();

  /// Shows a video. For `delayTimer` seconds the button shows its second child instead of its first.
  static Routine LoadingDelay(std::string placementId, Ref<Global> g, Ref<ui::Button> it, float delayTimer);
  void SettingUpDelay(std::string placementId, Ref<Global> g, Ref<ui::Button> it, float delayTimer);
  /// The minutes that `it` has left, rounded up; 0 when an argument is empty.
  static double MultiplierSetting(Ref<UIDuration> it, Ref<Global> g);

  void OnStart() override;
  void OnFrame() override;

 private:
  static double Now();
  static const LevelConfig& Level();

  void ClearDicts();
  void ReadBoosters();
  Entry EntryOf(const std::string& id);

  void RefreshTimewarpButton();
  void RedrawPopup();
  void DrawCoins(const Entry& coins);
  void DrawSpeed(const Entry& speed);
  void DrawSpeedState(const Entry& speed);
  void DrawWatchButton(const std::string& name, const Entry& booster);
  void DrawPremiumButton(const std::string& name, const Entry& booster, const std::function<void()>& onClick);

  /// Jumps ahead by `duration`, and offers what that earned.
  void Warp(double duration);

  /// Of the boosters as the popup shows them; empty when a redraw is due.
  std::optional<int> version;
  /// The same for the six maps.
  std::optional<int> versionRead_;
  /// The popup's countdown of the running speed booster.
  Ref<UIDuration> uIDuration;
  IBoosters::ById<double> activeUntil;
  IBoosters::ById<bool> canActivate;
  IBoosters::ById<bool> canExtend;
  IBoosters::ById<double> nextFreeTime;
  IBoosters::ById<int> charges;
  IBoosters::ById<double> activatedAt;
};

}  // namespace pomvel::game
