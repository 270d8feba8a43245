#pragma once

#include <string>

#include "game/app/app_fsm.h"
#include "game/app/persist.h"

namespace pomvel::game {

class Bootstrap;

/// The application's controller: it starts the game, carries out the actions of its state machine and knows which level
/// is being played. A level id is a key of `GlobalConfig::levels`, or empty for none.
class App final : public AppFSM {
 public:
  static Ref<App> Instance() { return instance_; }

  /// To be entered next.
  std::string selectedLevelId;
  /// Being played, or to be resumed when the focus returns.
  std::string activeLevelId;
  /// Whose map is in the scene.
  std::string loadedLevelId;
  /// Chosen last.
  std::string lastLevelId;

  bool IsSimulating() const { return CurrentState() == State::SIMULATING; }
  const std::string& GetCurrentLevelId() const { return activeLevelId; }
  std::string GetNextLevelId() const;
  /// 0 while there is no clock.
  double GetGameTime() const;
  /// Whether the object belongs in the save that all levels share.
  static bool IsGlobalObject(const Persist::ISerializable& object);

  // Stored, and flushed at once.
  bool AgbAccepted() const;
  void SetAgbAccepted(bool isAccepted);
  bool TutorialFinished() const;
  void SetTutorialFinished(bool isFinished);

  void OnContinue();
  /// Leaves the level for the level map.
  void OnBack();
  void OnGainFocus();
  void OnLooseFocus();

  /// Stores the level's save and the global one in one transaction, along with any preference not yet flushed.
  void DoSave() override;
  /// Puts what the player has just been given on disk, in whatever state the game is, since the autosave runs only
  /// during play and a purchase must outlast the game however it ends. A catch-up under way is finished first: half
  /// of one on disk would lose the other half.
  void SaveAtOnce();

  bool IsAgbAccepted() const override { return AgbAccepted(); }
  bool IsTutorialFinished() const override { return TutorialFinished(); }
  void DoLoadMain() override;
  void DoLoadLevel() override;
  void DoUnLoadLevel() override;
  void DoShowLevelSelection() override;
  void DoShowAgb() override;
  void DoAcceptAgb() override;
  void DoShowTutorial() override;
  void DoFinishTutorial() override { SetTutorialFinished(true); }
  void DoShowIdleCash() override;
  void DoHideAgb() override;
  void DoHideIdleCash() override;
  void DoHideTutorial() override;
  void DoHideLevelSelection() override;
  void DoSetAsActiveLevel() override { activeLevelId = selectedLevelId; }
  void DoClearActionLevelSelection() override { activeLevelId.clear(); }
  void DoSelectHighestAvailableLevel() override;

  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool hasFocus) override;
  void OnPause(bool isPaused) override;

 private:
  void Launch();
  void Fire(Trigger trigger);
  void LogFocus(std::string_view change) const;

  static inline Ref<App> instance_;

  Ref<Bootstrap> bootstrap;
};

}  // namespace pomvel::game
