/*
 * Badges over buildings, lines and areas are compared with the state of the small level, which the
 * tests change directly or by editing its config before play starts. The first tests set stock,
 * cargo and costs and read texts and sprites through OnBadge. Others pass a used badge on to a new
 * owner, tap the map during a tutorial step, move the camera past a clouded area and follow the
 * floating numbers over time.
 */
#include "game/app/tutorial_object.h"
#include "tests/game/ui/world/map_test.h"

namespace pomvel::game {
namespace {

using MapBadges = MapTest;

TEST_F(MapBadges, FollowStockLevelAndWhatCanBeBought) {
  PlaySmallLevel();
  Node& bakery = Find("bakery");
  EXPECT_EQ(OnBadge(bakery, "cost")->text, "50 ");
  EXPECT_FALSE(Find("dairy").InWorldUI) << "under clouds";

  bakery.DoUnlock(false);
  // Amounts are written with a space and then the unit: 1500 becomes "1.5 k", while 0.5 has no
  // unit and keeps the space at its end.
  bakery.Storage.Set("dough", 1500);
  bakery.Storage.Set("egg", 0.5);
  EXPECT_FALSE(OnBadge(bakery, "cost"));
  EXPECT_EQ(OnBadge(bakery, "level")->text, "1");
  EXPECT_EQ(OnBadge(bakery, "level_button")->sprite, "button_teal");
  EXPECT_EQ(OnBadge(bakery, "storage_in")->text, "1.5 k");
  EXPECT_EQ(OnBadge(bakery, "icon_res_out")->sprite, "egg");
  EXPECT_EQ(OnBadge(bakery, "storage_out")->text, "0.5 ");
  EXPECT_TRUE(OnBadge(bakery, "levelup_arrow"));
  // Only the coins change here, so the arrow must follow what can be paid for, not just the level.
  Context().MetaStorage->Set("coin", 9);
  EXPECT_FALSE(OnBadge(bakery, "levelup_arrow"));
}

TEST_F(MapBadges, ALinesLoadBarTurnsFromGreenThroughOrangeToRed) {
  // A fixed capacity of 100 makes the cargo below a percentage. The colour changes at the thirds:
  // 33 is still green and 34 orange, 66 still orange and 67 red.
  Edit(kLevel0, "era1: 40 * level", "era1: 100");
  PlaySmallLevel();
  Transport& line = Find<Transport>("line_farm");
  EXPECT_TRUE(OnBadge(line, "icon_train"));
  const std::pair<double, const char*> cases[] = {
      {33, "104_green_small"}, {34, "104_orange_small"}, {66, "104_orange_small"}, {67, "104_red_small"}};
  for (const auto& [cargo, sprite] : cases) {
    line.Storage.Set("egg", cargo);
    EXPECT_EQ(OnBadge(line, "progress")->sprite, sprite) << cargo;
  }
  EXPECT_FALSE(OnBadge(line, "icon_train"));
  EXPECT_EQ(OnBadge(line, "icon_res")->sprite, "egg_m");
}

TEST_F(MapBadges, TheLockedOneShowsTheIconOfTheCostItShows) {
  // The coin cost comes first but is 0, so both text and icon must come from the 250 cash.
  Edit(kLevel0, "unlockCosts: {coin: 50}", "unlockCosts: {coin: 0, cash: 250}");
  PlaySmallLevel();
  EXPECT_EQ(OnBadge(Find("bakery"), "cost")->text, "250 ");
  EXPECT_EQ(OnBadge(Find("bakery"), "icon_cost")->sprite, "cash_xl");
}

TEST_F(MapBadges, ARecycledOneKeepsNothingFromItsLastOwner) {
  Edit(kLevel0, "bakery: {<<: *refinery,", "bakery: {<<: *refinery, tutorialId: 907,");
  Edit(kLevel0, "shop: {<<: *refinery,", "shop: {<<: *refinery, tutorialId: 908, type: TRANSPORT_STATION,");
  Edit(kLevel0, "station1: *station", "station1: {<<: *station, normalResourceIds: [egg, dough]}");
  PlaySmallLevel();
  Node& bakery = Find("bakery");
  Node& dairy = Find("dairy");
  const auto tutorialIdOf = [](const Node& node) {
    // Inactive markers are searched as well, so an id left behind on a switched-off marker would
    // be found. Without a marker the result is 0.
    const Ref<TutorialObject> marker = node.InWorldUI->FindInChildren<TutorialObject>(Search::kIncludingInactive);
    return marker ? marker->tutorialObjectId : 0;
  };
  // Badges are handed out oldest first, so the new owner's turn comes after some tries.
  const auto handOver = [](Node& from, Node& to) {
    const Ref<SceneObject> badge = from.InWorldUI;
    // The old owner is switched off to give up its badge, and the new one is unhidden so that it
    // can have one.
    from.Object().SetActive(false);
    to.IsHidden = false;
    for (int tries = 0; tries < 20 && to.InWorldUI != badge; ++tries) to.ResetInWorldUI();
    // If 20 tries do not bring the badge over, the failure ends only this lambda and the checks
    // after it still run.
    ASSERT_EQ(to.InWorldUI, badge);
  };

  // The badge goes from the shop, which shows no cost icon, to the bakery, which needs one, and on
  // to the dairy. The dairy has no tutorialId, so the bakery's 907 must be gone.
  EXPECT_FALSE(OnBadge(Find("shop"), "icon_cost"));
  handOver(Find("shop"), bakery);
  EXPECT_TRUE(OnBadge(bakery, "icon_cost"));
  EXPECT_EQ(tutorialIdOf(bakery), 907);
  handOver(bakery, dairy);
  EXPECT_EQ(tutorialIdOf(dairy), 0);

  EXPECT_TRUE(OnBadge(Find("station1"), "amount"));
  game->Look({100, 100});
  handOver(Find("station1"), Find("station2"));
  EXPECT_FALSE(OnBadge(Find("station2"), "amount"));
}

TEST_F(MapBadges, TheTutorialLetsATapThroughToTheBuildingItPointsAt) {
  Edit(kLevel0, "bakery: {<<: *refinery,", "bakery: {<<: *refinery, tutorialId: 907,");
  Edit(kGlobal, "shortArrow: {}", "shortArrow: {tap: {gameScene: level0, subSteps: [{arrowTutorialObjectId: 907}]}}");
  PlaySmallLevel();
  game->Look({-5, 0}, 20);
  game->Wait(kSettling);
  // The tutorial points at 907, the bakery, so a tap on the station must open nothing.
  game->TapWorld(MiddleOf(Find("station1")));
  EXPECT_EQ(OpenPopups(), "");
  game->TapWorld(MiddleOf(Find("bakery")));
  EXPECT_EQ(OpenPopups(), "UIPopupRefinery");
}

TEST_F(MapBadges, AnAreasStaysInViewWhileItsCloudsDo) {
  PlaySmallLevel();
  const std::pair<Vec2, bool> views[] = {{{0, 30}, true}, {{18, 24}, true}, {{-18, 15}, true}, {{0, -10}, false}};
  for (const auto& [point, isShown] : views) {
    game->Look(point);
    EXPECT_EQ(game->Shows("badge_area/cost"), isShown) << ToText(point);
  }
}

TEST_F(MapBadges, NumbersRiseOneByOneAndGoBackToTheRecycler) {
  PlaySmallLevel();
  Node& farm = Find("farm");
  game->Look(MiddleOf(farm));
  farm.QueueSpawnNumber(1200, "egg");
  farm.QueueSpawnNumber(-4, "dough");
  const auto numbers = [&] {
    std::vector<std::string> texts;
    for (const WidgetView& widget : game->FindWidgets("UIObjFloatingNumber/number")) texts.push_back(*widget.text);
    return texts;
  };

  // One number is seen at 0.3 seconds, only the other at 1.2, and none at 1.7. The second waits
  // its turn although both were queued together.
  game->Wait(0.3);
  EXPECT_THAT(numbers(), testing::ElementsAre("+1.2 k <sprite name=\"egg\">"));
  game->Wait(0.9);
  EXPECT_THAT(numbers(), testing::ElementsAre("-4  <sprite name=\"pancakes\">"));
  game->Wait(0.5);
  EXPECT_THAT(numbers(), testing::IsEmpty());
}

}  // namespace
}  // namespace pomvel::game
