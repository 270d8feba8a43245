#include "game/model/progress/tech_tree.h"
#include "tests/game/ui/world/map_test.h"
#include "tests/support/log_capture.h"

namespace pomvel::game {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// Numbers that grow a thousandfold a level and so run out near level 10, each in one building or tech.
class TopLevel : public MapTest {
 protected:
  TopLevel() {
    // The farm's price: finite up to level 10.
    Edit(kLevel0, "    initiallyLocked: false\n    produceResourceId: egg",
         "    initiallyLocked: false\n    upgradeCosts: {era1: {coin: 10 ^ (30 * level) * upgradeCostModifier}}\n"
         "    produceResourceId: egg");
    // The line's load, which the popup shows for the next level: finite up to level 10.
    Edit(kLevel0, "mainResourceId: egg, initiallyLocked: false,",
         "mainResourceId: egg, initiallyLocked: false, storageCapacity: {era1: 4 * 10 ^ (30 * level)},");
    // The bakery's bonus, every fifth level, while its price stays small: finite up to level 10.
    Edit(kLevel0, "consumeResourceId: egg, produceResourceId: dough,",
         "consumeResourceId: egg, produceResourceId: dough, extraEachNthLevel: 5, "
         "extraEachNthLevelAmount: {era1: 10 ^ (30 * level)},");
    // The tech's bonus, whose next level the screen shows: finite up to level 10.
    Append(kLevel0, R"(
techTreeEntrys:
  top: {bonus_type: UPGRADE_COST, bonus_type_parameter: egg, bonus_value_rel: 10 ^ (30 * level), upgradeCost: {coin: 1},
        ui_position: [80, -105], bonus_icon: tech_production, bonus_target_icon: egg_m})");
  }

  void Open(std::string_view widget) {
    game->TapWidget(widget);
    game->Wait(kSettling, 0.05);
  }
  /// Taps while the button takes taps, a few times more than it should.
  void Climb(std::string_view button) {
    for (int tap = 0; tap < 6 && game->Widget(button).tappable; ++tap) {
      game->TapWidget(button);
      game->RunFrame();
      for (const WidgetView& widget : ListWidgets()) {
        EXPECT_THAT(widget.text.value_or(""), Not(ContainsRegex("NaN|[Ii]nf|∞"))) << widget.path;
      }
    }
    EXPECT_FALSE(game->Widget(button).tappable);
  }
  static int TechLevel() { return Context().TechTree->GetOrCreateTech("top").level; }
};

TEST_F(TopLevel, EachClimbStopsAtTheLastLevelThatTheNextLaunchReads) {
  struct Row {
    const char* name;
    int start;
    int top;
    std::function<int&()> level;
  };
  const Row rows[] = {
      {"farm", 8, 10, []() -> int& { return Find("farm").Level; }},
      {"line_farm", 7, 9, []() -> int& { return Find<Transport>("line_farm").Level; }},
      {"bakery", 7, 9, []() -> int& { return Find("bakery").Level; }},
      {"top", 7, 9, []() -> int& { return Context().TechTree->GetOrCreateTech("top").level; }},
  };
  const LogCapture log;
  PlaySmallLevel();
  Context().MetaStorage->Set({{"coin", 1e6}, {"cash", 1e6}});
  Find("bakery").IsLocked = false;
  for (const Row& row : rows) row.level() = row.start;
  Context().TechTree->RebuildBoosterMap();

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.name == std::string_view("top")) {
      Open("button_tech");
      Open("tab_techs");
      Climb("tech_button");
      EXPECT_EQ(game->TextOf("techtree_tech_cost"), "Top level");
      EXPECT_EQ(game->TextOf("techtree_tech_bonus"), "Level 9: ×1E+270");
    } else {
      Visit(row.name == std::string_view("line_farm") ? MiddleOf(Find<Transport>(row.name)) : MiddleOf(Find(row.name)));
      Press("togglePremiumUpgrade");
      Climb("button_upgrade");
      EXPECT_EQ(Reading("button_upgrade_text"), "Top level");
      EXPECT_EQ(Reading("text_next_level"), "-");
      EXPECT_FALSE(game->Shows("progress_level_text"));
      Press("button_close");
    }
    EXPECT_EQ(row.level(), row.top);
  }
  App::Instance()->DoSave();
  Play();
  EXPECT_EQ(Info(), "");
  EXPECT_EQ(Stored().GetString("level0_state.unreadable"), "");
  for (const Row& row : rows) EXPECT_EQ(row.level(), row.top) << row.name;
  EXPECT_THAT(log.warnings, Not(Contains(HasSubstr(kLevel0))));
}

}  // namespace
}  // namespace pomvel::game
