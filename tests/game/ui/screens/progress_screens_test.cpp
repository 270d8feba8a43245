/*
 * Tests the screens that show progress, from eras, achievements and techs to the quest card and
 * the level map, on a small level. A test makes its edits to the configuration first, calls Begin
 * to start the game, then taps widgets and reads back their texts, sprites and sizes. Give and
 * Produce replace long play by raising a stock or a production total directly; a frame or a longer
 * wait then lets the screens catch up. Many expected numbers follow from kGoals and from the edits
 * in the fixture's constructor, so changing either shifts them.
 */
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/app/translation/tr.h"
#include "game/model/map/area.h"
#include "game/model/map/transport.h"
#include "game/model/progress/achievements.h"
#include "game/ui/screens/ui_era_upgrade.h"
#include "game/ui/screens/ui_new_era_intro.h"
#include "kit/core/qn_messenger.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The formulas depend on the level of the entry. The goal for dough is 5 * 100^0 = 5 at first and
// 5 * 100^1 = 500 after that; the tech costs 2 skillpoints, then 4, and its first bonus is 1 + 1/8
// = 1.125. The text is appended to the level's YAML, so the indentation is part of it.
constexpr const char* kGoals = R"(
quests:
  bakery: {solveAction: UPGRADE_AND_LOCKABLE_UNLOCK, solveIdentifier: bakery, rewardCurrency: {cash: 3}, description: quest_sawmill_001}
achievements:
  eggs: {resourceId: egg, progressGoal: 1000 * level, title: achievement_egg}
  milk: {resourceId: milk, progressGoal: 1}
  dough: {resourceId: dough, progressGoal: 5 * 100 ^ (level - 1), reward: {skillpoint: 2}, autoReward: {erapoint: 250}, title: achievement_pancakes}
techTreeEntrys:
  egg_speed: {bonus_type: NODE_PRODUCTION_SPEED, bonus_type_parameter: egg, bonus_value_rel: 1 + level / 8, ui_position: [80, -105],
              upgradeCost: {coin: 0, skillpoint: 2 * level}, bonus_icon: tech_production, bonus_target_icon: egg_m}
)";

/// The small level with a quest, achievements and a tech, in the game's own words.
class ProgressScreens : public RunningGame {
 protected:
  ProgressScreens() {
    // Brings in the shipped English texts, so that expectations can quote real words.
    content.Write("Configs/loca_en.yaml", ReadFile(ContentFolder::Path() / "Configs/loca_en.yaml").value());
    Append(kLevel0, kGoals);
    Edit(kLevel0, "produceResourceId: dough", "produceResourceId: dough, previewSprite: map1_area1_bldg2");
    // Keeps "color: teal" in the result, because a test may edit the same words again to add more.
    Edit(kLevel0, "color: teal", "color: teal, buildingSprites: [map1_area1_bldg1, map1_area1_bldg2]");
    // Two resources for this era, which is why its introduction fills the second slot and hides
    // the third.
    Edit(kLevel0, "color: blue", "color: blue, resources: [milk, cake]");
  }

  // Edits to the configuration files belong before this call, which starts the game.
  void Begin() {
    Play();
    game->Wait(0.5);
  }
  /// Waits for what the tap opens to be filled and to take taps.
  void Tap(std::string_view widget) {
    game->TapWidget(widget);
    game->Wait(0.6, 0.05);
  }
  // Reads the position anew for the tap, since looking there moves the camera and an area's marker
  // slides with it.
  void TapMarker(const SceneObject& marker) {
    game->Look(marker.GetTransform().Position());
    game->TapWorld(marker.GetTransform().Position());
    game->Wait(0.6, 0.05);
  }
  // Closes the popup at the end, so that it does not stay open over the next widget to be tapped.
  void Build(std::string_view name) {
    TapMarker(*Find(name).GetMarker());
    Tap("upgrade");
    Tap("close");
  }
  static void Give(std::string_view id, double amount) { Context().MetaStorage->Inc(Now(), id, amount); }
  // Raises the total and also broadcasts the message, so that listeners hear of it as well. Give
  // only changes the stock.
  static void Produce(const std::string& id, double amount) {
    Context().TotalProduction->Inc(Now(), id, amount);
    QNMessenger::Broadcast("produced", id, amount);
  }
  // A widget without a sprite gives an empty string.
  std::string SpriteOf(std::string_view widget) const { return game->Widget(widget).sprite.value_or(""); }
  // Keeps the order in which the widgets are found, which the ElementsAre checks rely on. If there
  // are none the result is empty, not a failure.
  std::vector<std::string> Texts(std::string_view widget) const {
    std::vector<std::string> texts;
    for (const WidgetView& view : game->FindWidgets(widget)) texts.push_back(view.text.value_or(""));
    return texts;
  }
  static Vec2 CameraPlace() { return Camera::Main()->GetTransform().Position(); }
};

TEST_F(ProgressScreens, TheHudLeadsToAnAreaWhoseUnlockIntroducesItsEra) {
  Begin();
  Produce("egg", 20);
  Pass(1.5);
  // The eggs alone are not enough: the button appears only after the coins below are given as
  // well.
  EXPECT_FALSE(game->Shows("button_era_jump"));
  EXPECT_EQ(SpriteOf("UIEraIndicator"), "era_indicator_teal");

  Give("coin", 500);
  Pass(1.5);
  const SceneObject& marker = *Find<Area>("area2").Marker;
  const Vec2 place = marker.GetTransform().Position();  // An area's marker slides as the camera moves.
  Tap("button_era_jump");
  EXPECT_EQ(CameraPlace().y, place.y);  // Sideways it meets its limit.
  TapMarker(marker);
  Tap("upgrade");

  EXPECT_THAT(game->TextOf("top_text_congrats"), HasSubstr("Steam Age!\n"));
  EXPECT_EQ(game->TextOf("new_res_value2"), "30 <sprite name=coin>");
  EXPECT_FALSE(game->Shows("new_res_image3"));
  Tap("button_next_page");
  EXPECT_FALSE(game->Shows("top_text_congrats"));
  EXPECT_EQ(SpriteOf("train_image"), "EggsMilk2");
  Tap("button_next_page");
  EXPECT_EQ(SpriteOf("train_image_old"), "EggsMilk1");
  EXPECT_EQ(SpriteOf("building_image2"), "map1_area1_bldg2");
  Tap("button_next_page");
  EXPECT_FALSE(IsShowing(Context().UINewEraIntro));
  EXPECT_EQ(SpriteOf("UIEraIndicator"), "era_indicator_blue");

  // Starts once more and runs a single frame, so the era reached has to show at once, without the
  // wait in Begin.
  Play();
  game->RunFrame();
  EXPECT_EQ(SpriteOf("UIEraIndicator"), "era_indicator_blue");
}

TEST_F(ProgressScreens, TheIntroductionKeepsNothingOfALongerOneAndSurvivesMissingEras) {
  // Gives the first era one resource against the two of the second, so that it has the shorter
  // introduction.
  Edit(kLevel0, "color: teal", "color: teal, resources: [egg]");
  Begin();
  UINewEraIntro& intro = *Context().UINewEraIntro;
  // There is no third era, and asking for it must leave the screen closed.
  intro.Open(3);
  EXPECT_FALSE(IsShowing(&intro));

  // Opened one right after the other with no frame between, so the second call itself has to clear
  // the slots that the longer introduction filled.
  intro.Open(2);
  intro.Open(1);
  game->Wait(0.5);
  EXPECT_TRUE(game->Shows("new_res_value1"));
  EXPECT_FALSE(game->Shows("new_res_image2") || game->Shows("new_res_value2"));
  Tap("button_next_page");
  Tap("button_next_page");
  EXPECT_TRUE(game->Shows("top_text_new_buildings"));
  EXPECT_FALSE(game->Shows("building_image1"));
}

TEST_F(ProgressScreens, NumbersTooLargeToRoundShowAsTheyAre) {
  // The largest double is about 1.8e308, so scaling this value by even ten would give infinity.
  // The label has to show the number as it is.
  Edit(kLevel0, "bonus_value_rel: 1 + level / 8", "bonus_value_rel: 1e308");
  Edit(kGlobal, "variables: {base: 3}", "variables: {base: 1e300}");
  Begin();
  Tap("button_tech");
  Tap("tab_techs");
  EXPECT_EQ(game->TextOf("techtree_tech_bonus"), "Level 1: ×1E+308");

  Context().UINewEraIntro->Open(2);
  game->Wait(0.5);
  EXPECT_EQ(game->TextOf("new_res_value1"), "1E+300 <sprite name=coin>");
}

TEST_F(ProgressScreens, AnEraUpgradeWaitsForAllThatItAsks) {
  // Asks for a year instead of eggs. 1845 falls into the first era, hence "Reach: Era 1" below.
  Edit(kLevel0, "{era1: {egg: 10}}", "{era1: {year: 1845}}");
  Begin();
  Context().Achievements->SetCurrentEraLevel(2);
  TapMarker(*Find("farm").GetMarker());
  Tap("eraUpgrade");
  EXPECT_THAT(Texts("requirement_text"), ElementsAre("Reach: Era 1", "Pay 200  <sprite name=coin>"));
  // Two requirements but one check mark: the year has been reached, the 200 coins are not there
  // yet.
  EXPECT_EQ(game->FindWidgets("requirement_reached_check").size(), 1);
  EXPECT_FALSE(game->Widget("button_era_upgrade").tappable);
  Tap("UIEraUpgrade/button_close");
  EXPECT_FALSE(IsShowing(Context().UIEraUpgrade));

  Tap("eraUpgrade");
  // Completes the price: the level starts with 100 coins, and these make 200.
  Give("coin", 100);
  Pass(1.25);
  EXPECT_EQ(game->FindWidgets("requirement_reached_check").size(), 2);
  const double coins = Stock("coin");
  // Taps without the wait in Tap, so no earnings can slip in between the two readings of the stock
  // and the difference is exactly the price.
  game->TapWidget("button_era_upgrade");
  EXPECT_EQ(Find("farm").EraLevel, 2);
  EXPECT_EQ(Stock("coin"), coins - 200);
  EXPECT_FALSE(IsShowing(Context().UIEraUpgrade));
}

TEST_F(ProgressScreens, AnEraUpgradeShowsALineItsNextTrain) {
  Begin();
  // The train of the era picks the number and the kind picks the word: dampflok with Candy gives
  // Candy2, schnellzug with SmallBakery gives Pastry4. The third name is expected back unchanged
  // as the sprite.
  const std::tuple<const char*, TrainKind, const char*> cases[] = {
      {"dampflok", TrainKind::Candy, "Candy2"},
      {"schnellzug", TrainKind::SmallBakery, "Pastry4"},
      {"icon_train", TrainKind::Nuts, "icon_train"},
  };
  for (const auto& [train, kind, sprite] : cases) {
    // Changes the loaded configuration in place, so each case gets another train without a new
    // start. The line is opened at era 1, so era2 is the one it would move to.
    WFConfig::Instance().CurrentLevel->eras.at("era2").train = train;
    Context().UIEraUpgrade->Open(kind, "Transport", "line_farm", 1, {});
    game->Wait(0.1);
    EXPECT_EQ(SpriteOf("UIEraUpgrade/image_main"), sprite);
  }
}

TEST_F(ProgressScreens, TheEraButtonJumpsToTheCheapestStep) {
  Begin();
  Produce("egg", 20);
  Give("coin", 1000);
  Context().Achievements->SetCurrentEraLevel(2);
  // At 150 coins the line undercuts the farm, whose step costs 200, so the jump has to end at the
  // line's marker.
  WFConfig::Instance().CurrentLevel->transports.at("line_farm").eraUpgradeCosts.at("era1") = {{"coin", 150},
                                                                                              {"cash", 1}};
  Pass(1.5);
  Tap("button_era_jump");
  EXPECT_EQ(CameraPlace(), Vec2(Find<Transport>("line_farm").GetMarker()->GetTransform().Position()));

  // A stock below zero can pay for nothing, so the button has to go.
  Context().MetaStorage->Set("coin", -1000);
  Pass(1.5);
  EXPECT_FALSE(game->Shows("button_era_jump"));
}

TEST_F(ProgressScreens, TheEraBadgeNamesTheDecade) {
  Begin();
  // Tests the edges: 1849 is still ERA 1 and 1850 is ERA 2, while 1870 and 1900 both give ERA 4,
  // where the count stops.
  const std::pair<int, const char*> cases[] = {{1800, "ERA 1"}, {1839, "ERA 1"}, {1849, "ERA 1"}, {1850, "ERA 2"},
                                               {1869, "ERA 3"}, {1870, "ERA 4"}, {1900, "ERA 4"}};
  for (const auto& [year, text] : cases) {
    Context().Achievements->CurrentYear = year;
    // No frame runs before the text is read, so the badge has to change during the broadcast
    // itself.
    QNMessenger::Broadcast("updateEraProgress");
    EXPECT_EQ(game->TextOf("year_text"), text) << year;
  }
}

TEST_F(ProgressScreens, AnAchievementMovesTheEraOnAndPaysForATech) {
  Edit(kLevel0, "era_points_required: 100", "era_points_required: 100, progress_bar_width: 200");
  Edit(kLevel0, "era_points_required: 300", "era_points_required: 300, progress_bar_width: 150");
  Begin();
  EXPECT_FALSE(game->Shows("achievement_finished_indicator"));
  Tap("button_tech");
  EXPECT_TRUE(game->Shows("nothing_yet"));
  EXPECT_EQ(game->Widget("techtree_era_overlay").rect.width, 150);

  Produce("egg", 250);
  // Exactly the first goal of 5, which brings 250 era points by itself; the skillpoints wait for
  // the tap on the reward button.
  Produce("dough", 5);
  game->RunFrame();
  EXPECT_EQ(game->TextOf("button_tech/achievement_finished_indicator_text"), "1");
  EXPECT_EQ(game->TextOf("techtree_era_title"), " Cart Age: ERA 2");
  // Of the 250 points, 100 fill the first era's bar of width 200. The remaining 150 are half of
  // the 300 that the second asks, so half of its width 150 is added: 200 + 75 = 275.
  EXPECT_EQ(game->Widget("techtree_era_progress").rect.width, 275);
  // The finished achievement stands first. Once its reward is taken it has a new goal of 500 and
  // moves behind the eggs, as the texts further down show.
  EXPECT_THAT(Texts("achievement_title"), ElementsAre(TR::_("achievement_pancakes"), TR::_("achievement_egg")));
  EXPECT_THAT(Texts("achievement_progress_text"), ElementsAre("250 /1 k"));
  EXPECT_EQ(game->Widget("achievement_progress_percentage").object->Find<ui::Image>()->FillAmount, 0.25f);

  Tap("tab_techs");
  // The tech costs 2 skillpoints, and none have been collected yet.
  EXPECT_FALSE(game->Widget("tech_button").tappable);
  EXPECT_EQ(game->TextOf("techtree_tech_bonus"), "Level 1: ×1.12");
  Tap("tab_achievements");
  Tap("RewardButton");
  EXPECT_THAT(Texts("achievement_progress_text"), ElementsAre("250 /1 k", "5 /500 "));
  EXPECT_FALSE(game->Shows("achievement_finished_indicator"));
  EXPECT_EQ(game->TextOf("skillpoints"), "2");
  EXPECT_THAT(Events("funnel-analytics", "B_111_SkillTree_Collect_Star"), testing::SizeIs(1));

  Tap("tab_techs");
  Tap("tech_button");
  EXPECT_EQ(game->TextOf("skillpoints"), "0");
  EXPECT_EQ(game->TextOf("techtree_tech_lvl"), "1");
  EXPECT_EQ(game->TextOf("techtree_tech_cost"), "4");
  Tap("close");
  EXPECT_FALSE(game->Shows("UITechTree"));
}

TEST_F(ProgressScreens, TheQuestCardPaysGoesAndComesBackOnTheNextLevel) {
  AddSecondLevel();
  Begin();
  EXPECT_EQ(game->TextOf("quest_description"), TR::_("quest_sawmill_001"));
  EXPECT_THAT(game->TextOf("quest_reward_currency"), testing::StartsWith("3 <sprite name="));
  EXPECT_FALSE(game->Shows("button_quest_collect"));

  Build("bakery");
  Tap("button_quest_collect");
  // The 10 cash at the start plus the quest's reward of 3.
  EXPECT_EQ(Stock("cash"), 13);
  EXPECT_FALSE(game->Shows("quest_card"));

  // Meets the goal of 1000 cakes that opens the second level.
  Produce("cake", 1000);
  Tap("button_map");
  Tap("enter_button_level1");
  EXPECT_TRUE(game->Shows("quest_active"));
}

TEST_F(ProgressScreens, ATapOnTheQuestCardLeadsToItsBuilding) {
  Begin();
  EXPECT_EQ(SpriteOf("quest_thumbnail"), "map1_area1_bldg2");
  Tap("quest_card");
  // The camera travels to the building over some time, so the distance is checked only after a
  // longer wait, and with a tolerance.
  game->Wait(2, 0.05);
  EXPECT_LT(glm::distance(CameraPlace(), Vec2(54, -45)), 0.5f);
}

TEST_F(ProgressScreens, TheLevelMapOpensALevelOnceItsGoodsAreMade) {
  AddSecondLevel();
  Begin();
  // A quarter of the 1000 cakes that the next level asks, which gives the scale of 0.25 on the
  // progress bar below. The 750 made later complete it.
  Produce("cake", 250);
  Tap("button_map");
  for (const char* shown : {"outline_level0", "path_level0", "icon_lock_level1", "requirements_level1"}) {
    EXPECT_TRUE(game->Shows(shown)) << shown;
  }
  for (const char* hidden :
       {"enter_button_level0", "enter_button_level1", "path_level1", "outline_level1", "island_level2"}) {
    EXPECT_FALSE(game->Shows(hidden)) << hidden;
  }

  Tap("button_level1");
  EXPECT_EQ(game->TextOf("requirement_popup/requirement_text"), "250  / 1 k");
  EXPECT_EQ(game->Widget("requirement_popup/requirement_progress").object->GetTransform().LocalScale().x, 0.25f);
  Tap("close");
  Tap("button_back");
  EXPECT_EQ(App::Instance()->activeLevelId, "level0");

  Produce("cake", 750);
  Tap("button_map");
  // Counted just before the level is entered, so events from the start of the game do not matter.
  // The first entry adds three, and the return to level0 at the end adds none.
  const std::size_t reported = Events("game-analytics", "progression").size();
  Tap("enter_button_level1");
  EXPECT_EQ(App::Instance()->activeLevelId, "level1");
  EXPECT_EQ(Events("game-analytics", "progression").size(), reported + 3);

  Tap("button_map");
  EXPECT_TRUE(game->Shows("outline_level1"));
  EXPECT_FALSE(game->Shows("outline_level0"));
  Tap("button_level0");
  EXPECT_EQ(App::Instance()->activeLevelId, "level0");
  EXPECT_EQ(Events("game-analytics", "progression").size(), reported + 3);
}

TEST_F(ProgressScreens, TheCoinsOpenAListOfTheStock) {
  Begin();
  Tap("button_stock");
  // Given while the list is open, which has to follow within one frame: 100 coins from the start
  // and 1400 more read "1.5 k".
  Give("coin", 1400);
  game->RunFrame();
  EXPECT_THAT(Texts("stock_amount"), testing::UnorderedElementsAre("1.5 k", "10 "));
  // The same button closes the list, after which no amounts are found.
  Tap("button_stock");
  EXPECT_THAT(Texts("stock_amount"), IsEmpty());
}

}  // namespace
}  // namespace pomvel::game
