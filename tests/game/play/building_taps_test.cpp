/*
 * Taps the middle of each uncovered building in the shipped levels and expects its popup to open.
 * The one test walks through a level: it unlocks and modernises what is in sight, restarts, and
 * clears the next clouds until none are left.
 */
#include "tests/game/play/shipped_level.h"

namespace pomvel::game {
namespace {

class BuildingTaps : public ShippedLevel {
 protected:
  void ExpectEveryMiddleToOpenItsPopup() {
    for (const Ref<Node>& building : sight::Uncovered()) {
      // Looking slightly past the building keeps the tap from landing in the exact centre of the
      // view.
      game.Look(sight::MiddleOf(*building) + Vec2(3, -2), 14);
      game.TapWorld(sight::MiddleOf(*building));
      const Ref<UIPopup> popup = sight::PopupOf(*building);
      EXPECT_TRUE(popup) << building->Name << " in " << building->Era();
      if (popup) popup->Hide();
    }
  }

  // A building shapes its tap area when it appears, by the era that it is in then.
  void Restart() {
    game.Restart();
    hands.Arrive();
    EnterLevel();
  }
};

INSTANTIATE_TEST_SUITE_P(Shipped, BuildingTaps, EveryLevel(), [](const auto& info) { return info.param; });

TEST_P(BuildingTaps, MiddleOpensThePopupInEveryEraBeforeAndAfterARestart) {
  ExpectEveryMiddleToOpenItsPopup();
  Context().MetaStorage->Set(sight::Level().uiResourcesCoins, 1e30);
  Context().TotalProduction->Set(sight::Level().eraResource, 1e6);
  Restart();

  while (true) {
    for (const Ref<Node>& building : sight::Uncovered()) building->DoUnlock(false);
    for (const Ref<UpgradeAndLockable>& building : sight::Uncovered<UpgradeAndLockable>()) building->DoEraUpgrade();
    game.Wait(1, 0.1);
    ExpectEveryMiddleToOpenItsPopup();
    Restart();
    ExpectEveryMiddleToOpenItsPopup();

    if (!sight::NextClouds()) break;
    hands.ClearClouds(*sight::NextClouds());
  }
  // Had a building stopped short of era 4, the taps above would have skipped an era.
  for (const Ref<Transport>& line : sight::Uncovered<Transport>()) EXPECT_EQ(line->To->EraLevel, 4) << line->Name;
}

}  // namespace
}  // namespace pomvel::game
