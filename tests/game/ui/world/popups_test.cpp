/*
 * Opens the popups of buildings, lines, areas and stations on the small level and compares their
 * texts and buttons with the state of the game. Tests bend the level's table with Edit before
 * PlaySmallLevel, or change the running game's state directly. After such a change they run a
 * frame, since an open popup shows it only then. Reading works on the popup that is open, so a
 * building has to be visited first.
 */
#include "game/model/progress/achievements.h"
#include "game/ui/screens/ui_era_upgrade.h"
#include "game/ui/screens/ui_new_era_intro.h"
#include "tests/game/ui/world/map_test.h"

namespace pomvel::game {
namespace {

using testing::HasSubstr;
using testing::Not;

using MapPopups = MapTest;

TEST_F(MapPopups, TheMilestoneTellsWhatItAddsBeyondAnOrdinaryLevel) {
  Edit(kLevel0, "era1: base * level,", "era1: base * level * 2 ^ math.floor(level / 3),");
  PlaySmallLevel();
  Visit(Find("farm"));
  // Level 1 makes one egg a second, which is 60 a minute, and level 2 adds as many again.
  EXPECT_EQ(Reading("text_current_level"), "60 /min");
  EXPECT_EQ(Reading("text_next_level"), "+ 60 /min");

  // Levels 1 to 6 make 1, 2, 6, 8, 10 and 24 eggs a second.
  const std::tuple<const char*, const char*, const char*> levels[] = {
      {"1 / 3", "+150%", "+21"}, {"2 / 3", "+150%", "+21"}, {"3 / 6", "+120%", "+42"}};
  // The boost leaves out what an ordinary step would give. Level 3 goes from 2 to 6 where a step
  // of 1 would reach 3, and the 3 beyond that are 150% of 2. Level 6 goes from 10 to 24 where a
  // step of 2 would reach 12, and the 12 beyond that are 120% of 10.
  for (const auto& [progress, boost, bonus] : levels) {
    EXPECT_EQ(Reading("progress_level_text"), progress);
    EXPECT_EQ(Reading("next_step_income_boost"), boost);
    EXPECT_EQ(Reading("next_step_cash_gain"), bonus);
    Press("upgrade");
  }
  // The second press reached level 3 and earned the promised 21, so its number must still float
  // after the third press.
  game->Wait(0.2);
  EXPECT_THAT(game->TextOf("UIFloatingNumber/number"), HasSubstr("+21"));
  game->Wait(2);
  EXPECT_FALSE(game->Shows("UIFloatingNumber/number"));
}

TEST_F(MapPopups, NoneShowsNaNOrInfinity) {
  Edit(kLevel0, "  initialLevel: 1\n",
       "  initialLevel: 1\n  extraEachNthLevel: 2\n  extraEachNthLevelAmount: {era1: 1 / 0}\n");
  Edit(kLevel0, "consumeAmountFactor: 2", "consumeAmountFactor: 0");
  // Level 1 now makes base * 0, so growth measured against it would divide by zero.
  Edit(kLevel0, "era1: base * level,", "era1: base * (level - 1),");
  PlaySmallLevel();
  Find("shop").IsLocked = false;

  for (UpgradeAndLockable* building :
       std::initializer_list<UpgradeAndLockable*>{&Find("bakery"), &Find("shop"), &Find<Transport>("line_bakery")}) {
    Visit(*building);
    EXPECT_EQ(Reading("next_step_income_boost"), "+0%") << building->GetPersistId();
    // Looks at the whole screen, not just the popup. A widget without text counts as empty.
    for (const WidgetView& widget : ListWidgets()) {
      EXPECT_THAT(widget.text.value_or(""), Not(testing::ContainsRegex("NaN|[Ii]nf|∞"))) << widget.path;
    }
  }
}

TEST_F(MapPopups, ThePurchaseButtonBuildsThenUpgradesForCoinsOrGems) {
  PlaySmallLevel();
  Node& bakery = Find("bakery");
  Visit(bakery);
  EXPECT_EQ(Reading("button_upgrade_text"), "Build 50");
  EXPECT_EQ(Reading("res_out"), "0.5");
  EXPECT_EQ(Reading("text_value"), "Worth 2.5");
  EXPECT_FALSE(game->Shows("premium_upgrade_toggler"));

  // The first press only builds, which leaves the bakery at level 1. The upgrade for gems below
  // then brings it to 2.
  Press("upgrade");
  EXPECT_EQ(Reading("button_upgrade_text"), "Upgrade 10");
  Context().MetaStorage->Set("coin", 0);
  game->RunFrame();
  EXPECT_FALSE(game->Widget("button_upgrade").tappable);

  Press("togglePremiumUpgrade");
  EXPECT_EQ(Reading("button_upgrade_text"), "Upgrade 4");
  Press("upgrade");
  EXPECT_EQ(bakery.Level, 2);
  // Gems are kept under the id cash, and the upgrade took 4 of them.
  EXPECT_EQ(Stock("cash"), 6);
}

TEST_F(MapPopups, ALineMayStoreOnceThereIsARefineryAndOnlyIfItCanSwitch) {
  PlaySmallLevel();
  Transport& line = Find<Transport>("line_farm");
  Visit(line);
  EXPECT_FALSE(game->Widget("group_store").tappable);
  EXPECT_FALSE(game->Widget("button_max").tappable);

  // With the bakery unlocked there is somewhere to store for, so the button wakes in the popup
  // that is already open.
  Find("bakery").DoUnlock(false);
  game->RunFrame();
  Press("store");
  EXPECT_EQ(line.CurrentMode, Transport::NodeMode::STORE);
  EXPECT_FALSE(game->Shows("image_sell_active"));

  line.Config->canSwitchMode = false;
  line.nodeType = TrainKind::Candy;
  game->RunFrame();
  EXPECT_FALSE(game->Shows("group_store"));
  EXPECT_EQ(game->Widget("image_main").sprite, "Candy1");
  // A line that may not switch keeps its mode even when the other button is pressed.
  Press("sell");
  EXPECT_EQ(line.CurrentMode, Transport::NodeMode::STORE);
}

TEST_F(MapPopups, CloudsLiftOnceTheirYearHasComeAndThenOlderBuildingsCanBeRebuilt) {
  Edit(kLevel0, "unlockRequirements: {egg: 20}", "unlockRequirements: {year: 1850}");
  PlaySmallLevel();
  Area& area = Find<Area>("area2");
  // Enough coins for the price, so that the year alone holds the button back until it is changed
  // below.
  Context().MetaStorage->Set("coin", 700);
  Context().TotalProduction->Set("egg", 10);
  game->Tap(OnBadge(area, "requirement_year")->rect.Center());
  game->Wait(kSettling);
  EXPECT_EQ(Reading("requirement_year"), "ERA 2");
  EXPECT_FALSE(game->Widget("button_upgrade").tappable);
  EXPECT_FALSE(game->Shows("requirement_fulfilled_icon"));

  Context().Achievements->CurrentYear = 1850;
  game->RunFrame();
  EXPECT_TRUE(game->Shows("requirement_fulfilled_icon"));
  Press("upgrade");
  EXPECT_FALSE(IsShowing(Context().UIPopupArea));
  // Buying the area takes away its own badge and gives one to the dairy, which lay under its
  // clouds.
  EXPECT_FALSE(area.InWorldUI);
  EXPECT_TRUE(Find("dairy").InWorldUI);

  Context().UINewEraIntro->Object().SetActive(false);
  EXPECT_EQ(OnBadge(Find("farm"), "era_up_button")->sprite, "button_blue");
  Visit(Find("farm"));
  Press("eraUpgrade");
  game->Wait(kSettling);
  // Confirms through the screen's handler instead of a tap, once the screen has come to rest.
  Context().UIEraUpgrade->OnClickUpgrade();
  EXPECT_EQ(Find("farm").EraLevel, 2);
}

TEST_F(MapPopups, AStationOffersItsRebuildOnlyIfThatHasAPrice) {
  for (const bool hasPrice : {false, true}) {
    // The merge key keeps every field of the shared station entry, so the two rounds differ in
    // nothing but the price.
    if (hasPrice) Edit(kLevel0, "station1: *station", "station1: {<<: *station, eraUpgradeCosts: {era1: {coin: 5}}}");
    PlaySmallLevel();
    Context().Achievements->CurrentEraLevel = 2;
    Visit(Find("station1"));
    EXPECT_EQ(game->Shows("button_eraUpgrade"), hasPrice);
  }
}

TEST_F(MapPopups, TheLastStationListsWhatTheNextLevelNeedsOrSaysThatTheLineEnds) {
  // A key written out beats a merged one, so the shop keeps the refinery's other fields and
  // becomes a station.
  Edit(kLevel0, "shop: {<<: *refinery,", "shop: {<<: *refinery, type: TRANSPORT_STATION,");
  PlaySmallLevel();
  EXPECT_EQ(OnBadge(Find("shop"), "cost")->text, "End of the line");
  Visit(Find("shop"));
  EXPECT_THAT(Reading("text_journey"), HasSubstr("The line ends here"));
  EXPECT_FALSE(game->Shows("UIPopupTransportStation/requirement_text"));

  AddSecondLevel();
  PlaySmallLevel();
  Context().TotalProduction->Set("cake", 250);
  Visit(Find("shop"));
  EXPECT_EQ(Reading("requirement_text"), "250 / 1 k");

  Edit(kGlobal, "unlockRequirements: {cake: 1000}", "unlockRequirements: {year: 1860}");
  PlaySmallLevel();
  Visit(Find("shop"));
  // For a year, the current one stands before the one that is needed.
  EXPECT_EQ(Reading("requirement_text"), "1840 / 1860");
}

}  // namespace
}  // namespace pomvel::game
