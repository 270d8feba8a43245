#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/app/tutorial.h"
#include "game/ui/screens/ui_level_selection.h"
#include "tests/game/play/hands.h"
#include "tests/game/play/sight.h"

namespace pomvel::game {

/// The shipped game with the tutorial passed over, on the level that the parameter names, whether it is open or not.
class ShippedLevel : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    hands.Arrive();
    for (auto& [id, step] : Context().Tutorial->TutorialStepMap) {
      step.state = Tutorial::TutorialStepData::TutorialState::SOLVED;
    }
    App::Instance()->DoFinishTutorial();
    EnterLevel();
  }

  void TearDown() override { EXPECT_EQ(sight::Complaints(game), ""); }

  void EnterLevel() {
    App::Instance()->OnBack();
    game.RunFrame();
    Context().UILevelSelection->LoadLevel(GetParam());
    hands.Arrive();
    game.Wait(1, 0.1);
  }

  static Global& Context() { return *Global::Instance(); }

  Harness game;
  Hands hands{game};
};

inline auto EveryLevel() { return testing::Values("level0", "level1", "level2"); }

}  // namespace pomvel::game
