/*
 * Presses the debug panel's commands, by direct call and by tapping its buttons, and checks what
 * they change in the level. Several commands act on whole groups of nodes, so the checks pair an
 * unlocked node with a locked one to show where they stop.
 */
#include "game/app/debugger.h"

#include "game/model/map/area.h"
#include "game/model/map/transport.h"
#include "game/model/progress/achievements.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

class DebugPanel : public RunningGame {
 protected:
  // Needs a running game: call it after Play, and afresh after a restart, since it dereferences
  // the current instance.
  static PomvelDebugger::Debugger& Panel() { return *PomvelDebugger::Debugger::Instance(); }
};

TEST_F(DebugPanel, ChangesOnlyWhatIsUnlocked) {
  Play();
  Panel().UpgradeAllTrains();
  Panel().AllStore();
  // The farm and its line gain 100 levels, from 1 to 101, while the locked shop keeps its 1.
  EXPECT_EQ(std::tuple(Find("farm").Level, Find<Transport>("line_farm").Level, Find("shop").Level),
            std::tuple(101, 101, 1));
  EXPECT_EQ(Find<Transport>("line_farm").CurrentMode, Transport::NodeMode::STORE);
  // The locked shop's line was passed over by AllStore and still sells.
  EXPECT_EQ(Find<Transport>("line_shop").CurrentMode, Transport::NodeMode::SELL);
  Panel().ResetAllTrains();
  Panel().AllSell();
  Panel().UnhideAllHidden();
  EXPECT_EQ(Find("farm").Level, 1);
  EXPECT_EQ(Find<Transport>("line_farm").CurrentMode, Transport::NodeMode::SELL);
  EXPECT_FALSE(Find("dairy").IsHidden);
}

TEST_F(DebugPanel, UnlocksByTheRulesUnlessActivated) {
  Play();
  Panel().UnlockAllLocked();
  EXPECT_FALSE(Find("shop").IsLocked);
  // Unlocking is paid for from the starting stock, so it ends when the coins do.
  EXPECT_TRUE(Find("dairy").IsLocked) << "100 coins buy two buildings";
  EXPECT_TRUE(Find<Area>("area2").Visible);

  // From here the same call follows the chosen era level instead, which also takes back the area
  // opened a moment ago.
  Panel().activate = true;
  Panel().SetCurrentEraLevel = 1;
  Panel().UnlockAllLocked();
  EXPECT_FALSE(Find<Area>("area2").Visible);
  EXPECT_EQ(Context().Achievements->CurrentEraLevel, 1);
}

TEST_F(DebugPanel, OpensOnlyInTheEditor) {
  Play();
  game->RunFrame();
  EXPECT_FALSE(game->Shows("button_debug"));

  // The option has to be set while no game is running, so that the next Play starts with it.
  game.reset();
  options.isEditor = true;
  Play();
  game->RunFrame();
  EXPECT_FALSE(game->Shows("debug_upgrade"));
  game->TapWidget("button_debug");
  // Gives the panel time to open before one of its buttons is tapped.
  game->Wait(0.5);
  game->TapWidget("debug_upgrade");
  EXPECT_EQ(Find("farm").Level, 101);
  game->TapWidget("debug_wipe");
  // Wiping ends the game as well, so this has to stay the last step.
  EXPECT_FALSE(game->IsRunning());
}

}  // namespace
}  // namespace pomvel::game
