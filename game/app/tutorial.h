#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/persist.h"
#include "game/model/config/tutorial_config.h"

namespace pomvel::game {

class UITutorialArrow;
class UITutorialMentor;
class UITutorialOverlay;

/// Leads the player through a configured set of steps with an arrow, a mentor and an overlay that blocks other taps.
/// Only the steps' states are saved: every run begins the current step at its first sub-step.
class Tutorial final : public SceneBehaviour, public Persist::Manager<"Tutorial"> {
 public:
  struct TutorialStepData {
    enum class TutorialState { UNAVAILABLE, AVAILABLE, SOLVED };
    friend constexpr auto EnumNames(TutorialState) { return Names("UNAVAILABLE", "AVAILABLE", "SOLVED"); }

    TutorialState state = TutorialState::UNAVAILABLE;
    /// Null for a saved step that the set no longer has.
    const TutorialStepConfig* config = nullptr;

    void Fields(auto& field) { field("state", state); }
  };

  struct Data {
    std::optional<std::vector<std::string>> TutorialStepKeys;
    std::optional<std::vector<TutorialStepData>> TutorialStepValues;

    void Fields(auto& field) {
      field("TutorialStepKeys", TutorialStepKeys);
      field("TutorialStepValues", TutorialStepValues);
    }
  };

  Ref<UITutorialArrow> tutorialArrow;
  Ref<UITutorialOverlay> tutorialOverlay;
  Ref<UITutorialMentor> tutorialMentor;

  OrderedMap<std::string, TutorialStepData> TutorialStepMap;

  void Init();
  /// Selects the set that the remote configuration names, or else the default one.
  void SetTutorialConfig();
  void EnsureTutorialStepMap(bool force);

  /// The first step that is not solved, of those that the selected set has.
  std::optional<std::string> GetCurrentTutorialStepId() const;
  TutorialStepData* GetCurrentTutorialStepData();
  TutorialStepData& GetOrCreateTutorialStepData(std::string_view id) { return TutorialStepMap[id]; }

  /// Shows the current sub-step, or hides the tutorial when its step is not due.
  void UpdateTutorialStep();
  /// Counts the event if the current sub-step waits for it, whether or not its step is showing.
  void ActionSolve(GameEvent actionId, std::string_view actionSubId);
  void ActionNextStep();
  /// Opens the steps that wait for this event.
  void CheckStepConditions(GameEvent actionId, std::string_view actionSubId);
  /// Solves the steps that this event solves as a whole.
  void CheckStepSolve(GameEvent actionId, std::string_view actionSubId);

  std::string Serialize() override;
  void Deserialize(const std::string& data) override;
  void FinishDeserialization() override { EnsureTutorialStepMap(true); }

  /// Covers a level in its very first frame, so that no tap can open a screen over the arrow's target.
  void OnLateFrame() override;

 private:
  Routine UpdateForever();
  const TutorialSubStepConfig& SubStepOf(const TutorialStepConfig& step) const;
  void ReturnIfAstray();
  void PointAtTarget(const TutorialSubStepConfig& subStep);
  void ShowMentor(const TutorialSubStepConfig& subStep);
  void Solve(TutorialStepData& entry, const TutorialStepConfig& step);

  const OrderedMap<std::string, TutorialStepConfig>* _tutorialConfig = nullptr;
  int _subStepId = 0;
  int _solvedAmount = 0;
  std::string lastLevelId_;
};

}  // namespace pomvel::game
