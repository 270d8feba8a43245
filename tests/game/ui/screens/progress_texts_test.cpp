/*
 * The shipped game runs in a harness, and each level's quests, eras and achievements are put
 * through the screens that show them. The test gets past the welcome screen, then opens, loads and
 * reads one level after another. The reading helpers work on the global Context(), so they must
 * run after their level is loaded. They change the state, bring the screen up to date and hand it
 * to ExpectReadable, which checks its labels. At the end, log lines outside the "funnel" context
 * count as failures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/model/economy/storage.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/quest_system.h"
#include "game/ui/screens/ui_era_upgrade.h"
#include "game/ui/screens/ui_level_selection.h"
#include "game/ui/screens/ui_new_era_intro.h"
#include "game/ui/screens/ui_welcome.h"
#include "kit/core/qn_messenger.h"
#include "tools/driver/harness.h"

namespace pomvel::game {
namespace {

/// Puts everything that the shipped levels can say through the screens that say it.
class ProgressTexts : public testing::Test {
 protected:
  static Global& Context() { return *Global::Instance(); }
  static SceneObject& Named(std::string_view name) { return Context().UIPFX->Parent()->Descendant(name); }

  /// Also the labels that are scrolled out of sight.
  void ExpectReadable(const SceneObject& screen) {
    static const std::regex kTag("<sprite name=[^>]+>");
    game.Wait(0.05);
    // A failed ASSERT leaves only this helper; the caller goes on with its next screen.
    ASSERT_TRUE(screen.IsActiveInHierarchy()) << screen.Name();
    for (const Ref<ui::Label>& label : screen.FindAllInChildren<ui::Label>()) {
      SCOPED_TRACE(screen.Name() + "/" + label->Object().Name() + ": " + label->Text());
      EXPECT_FALSE(label->Text().empty());
      // Inline sprite tags are cut out first, since their own "<" and "_" would fail the check.
      // What remains may show no raw key such as "quest_title", no unfilled "{0}", no other tag
      // and no backslash.
      EXPECT_EQ(std::regex_replace(label->Text(), kTag, "").find_first_of("_{}<\\"), std::string::npos);
      EXPECT_FALSE(label->Overflows());
    }
  }

  void ReadQuests() {
    for (auto& [id, quest] : Context().QuestSystem->QuestMap) {
      for (const QuestState state : {QuestState::ACTIVE, QuestState::SOLVED}) {
        quest.state = state;
        QNMessenger::Broadcast("QuestUpdated");
        ExpectReadable(Named("UIQuestSmall"));
      }
      // Each quest is left REWARDED before the next turns ACTIVE, so those already read no longer
      // compete for the card.
      quest.state = QuestState::REWARDED;
    }
  }

  void ReadEras(const LevelConfig& level) {
    UINewEraIntro& intro = *Context().UINewEraIntro;
    for (int era = 2; era <= kEraCount; ++era) {
      Context().Achievements->SetCurrentEraLevel(era);
      ExpectReadable(Named("UIEraIndicator"));
      // The loop ends when OnClickNextPage deactivates the intro, so the last page is read like
      // those before it.
      for (intro.Open(era); intro.Object().IsActive(); intro.OnClickNextPage()) ExpectReadable(intro.Object());
    }

    const auto readUpgrades = [&](const auto& records, const char* type) {
      for (const auto& [id, record] : records) {
        // The screen is opened for era 3 below, so a record without an "era3" cost has nothing to
        // show there.
        if (!record.eraUpgradeCosts.contains("era3")) continue;
        Context().UIEraUpgrade->Open(TrainKind::Candy, type, id, 3, {});
        ExpectReadable(Named("UIEraUpgrade"));
      }
    };
    readUpgrades(level.nodes, "Node");
    readUpgrades(level.transports, "Transport");
    Named("UIEraUpgrade").SetActive(false);
  }

  void ReadTechTree(const LevelConfig& level) {
    for (const auto& [id, achievement] : level.achievements) {
      Context().TotalProduction->Inc(0, achievement.resourceId, 123);
      QNMessenger::Broadcast("produced", achievement.resourceId, 123.0);
    }
    SceneObject& screen = Named("UITechTree");
    screen.SetActive(true);
    for (const char* tab : {"tab_achievements", "tab_techs"}) {
      screen.Descendant(tab).Find<ui::Button>()->Clicked.Emit();
      ExpectReadable(screen);
    }
    screen.SetActive(false);
  }

  Harness game;
};

TEST_F(ProgressTexts, AllOfEveryLevelIsTranslatedAndFits) {
  ASSERT_TRUE(game.WaitUntil([] { return App::Instance() && App::Instance()->CurrentState() == App::State::AGB; }));
  Context().UIWelcome->OnClick();
  game.RunFrame();

  for (const auto& [id, level] : WFConfig::Instance().Levels) {
    App::Instance()->OnBack();
    Context().UILevelSelection->OpenRequirementPopup(id);
    ExpectReadable(Named("UILevelSelection"));
    Context().UILevelSelection->LoadLevel(id);
    ReadQuests();
    ReadEras(level);
    ReadTechTree(level);
  }
  for (const LoggedLine& line : game.TakeLog()) EXPECT_EQ(line.context, "funnel") << line.text;
}

}  // namespace
}  // namespace pomvel::game
