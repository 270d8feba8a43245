#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/model/config/game_event.h"

namespace pomvel::game {

/// One thing that the tutorial says or points at.
struct TutorialSubStepConfig {
  enum class ArrowOrientation { LEFT, TOP, RIGHT, BOTTOM };
  friend constexpr auto EnumNames(ArrowOrientation) { return Names("LEFT", "TOP", "RIGHT", "BOTTOM"); }

  enum class MentorSize { SMALL, MEDIUM, BIG, CUSTOM };
  friend constexpr auto EnumNames(MentorSize) { return Names("SMALL", "MEDIUM", "BIG", "CUSTOM"); }

  int arrowTutorialObjectId = 0;  ///< 0 or less: no arrow.
  ArrowOrientation arrowOrientation = ArrowOrientation::LEFT;
  std::optional<std::string> mentorText;  ///< Absent: no mentor.
  MentorSize mentorSize = MentorSize::SMALL;
  std::string customMentor;
  GameEvent solveActionId = GameEvent::NONE;
  std::optional<std::string> solveActionSubId;
  int solveAmount = 0;  ///< How many solving events it takes.
  std::optional<std::string> mentorButtonText;
  bool softStep = false;
  std::optional<Vec2> cameraPosition;

  void Fields(auto& field) {
    field("arrowTutorialObjectId", arrowTutorialObjectId);
    field("arrowOrientation", arrowOrientation);
    field("mentorText", mentorText);
    field("mentorSize", mentorSize);
    field("customMentor", customMentor);
    field("solveActionId", solveActionId);
    field("solveActionSubId", solveActionSubId);
    field("solveAmount", solveAmount);
    field("mentorButtonText", mentorButtonText);
    field("softStep", softStep);
    field("cameraPosition", cameraPosition);
  }
};

/// One lesson of the tutorial.
struct TutorialStepConfig {
  int tutorialId = 0;
  std::string gameScene;                        ///< The level that the step belongs to.
  GameEvent conditionAction = GameEvent::NONE;  ///< Opens the step; NONE opens it from the start.
  std::optional<std::string> conditionActionSubId;
  GameEvent solveAction = GameEvent::NONE;
  std::optional<std::string> solveActionSubId;
  std::vector<TutorialSubStepConfig> subSteps;
  bool tutorialFinish = false;

  void Fields(auto& field) {
    field("tutorialId", tutorialId);
    field("gameScene", gameScene);
    field("conditionAction", conditionAction);
    field("conditionActionSubId", conditionActionSubId);
    field("solveAction", solveAction);
    field("solveActionSubId", solveActionSubId);
    field("subSteps", subSteps);
    field("tutorialFinish", tutorialFinish);
  }
};

}  // namespace pomvel::game
