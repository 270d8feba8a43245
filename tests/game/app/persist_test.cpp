/*
 * Plays a short game, lets it save, then starts again from the stored text, either untouched or
 * changed on purpose. Shared helpers turn the JSON under a key into a list of records and back.
 * Tests that alter a save do so between Open and Boot, so that the booted game meets the altered
 * text. What is pinned down is the split into level and global objects, the migration, the refusal
 * of saves that cannot be applied, and the wipe.
 */
#include "game/app/persist.h"

#include <regex>

#include "game/model/map/area.h"
#include "game/model/map/transport.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/boosters.h"
#include "game/model/progress/quest_system.h"
#include "game/model/progress/tech_tree.h"
#include "services/records/json.h"
#include "tests/support/log_capture.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using Records = std::vector<Persist::DataObject>;

class Saves : public RunningGame {
 protected:
  // With the tech at level 1 the egg bonus is 1 + 1 = 2, the value looked for after a reload. The
  // quest is solved by unlocking the bakery, which PlayALittle does.
  Saves() {
    Append(kLevel0, R"(
techTreeEntrys:
  eggs: {bonus_type: RESOURCE_VALUE, bonus_type_parameter: egg, bonus_value_rel: 1 + level}
quests:
  bake: {solveAction: UPGRADE_AND_LOCKABLE_UNLOCK, solveIdentifier: bakery}
achievements:
  eggs: {resourceId: egg, progressGoal: 20 * level})");
  }

  /// Leaves a mark on nearly every saved object.
  void PlayALittle() {
    Play();
    Context().MetaStorage->Set("coin", 5000);
    Pass(35);
    Find("bakery").DoUnlock(false);
    Find<Area>("area2").DoUnlock();
    Context().TechTree->GetOrCreateTech("eggs");
    Context().TechTree->UpgradeTech("eggs");
    Context().Achievements->PayoutAchievementReward("eggs");
    Context().Boosters->ExtendBooster(Now(), "speed");
  }

  static Records Read(const std::string& key) { return FromJson<Persist::DataObjects>(Stored().GetString(key)).List; }
  static void Write(const std::string& key, const Records& records) {
    Stored().SetString(key, ToJson(Persist::DataObjects{records}));
  }
  // The id must be among the records, as the found position is dereferenced straight away. The
  // reference points into the vector and may be lost when records are added.
  static Persist::DataObject& Record(Records& records, std::string_view id) {
    return *std::ranges::find(records, id, &Persist::DataObject::id);
  }
  static std::vector<std::string> Ids(const Records& records) {
    std::vector<std::string> ids;
    for (const Persist::DataObject& record : records) ids.push_back(record.id);
    return ids;
  }
  static int TechLevel() { return Context().TechTree->GetOrCreateTech("eggs").level; }
};

TEST_F(Saves, SplitTheObjectsBetweenLevelAndGlobalInTheOrderOfTheirTypes) {
  Play();
  App::Instance()->DoSave();
  EXPECT_THAT(Ids(Read("global_state")), ElementsAre("MetaStorage", "TotalProduction", "PremiumShop", "Tutorial"));
  EXPECT_THAT(Ids(Read("level0_state")),
              ElementsAre("TechTree", "IdleCash", "GameTime", "Boosters", "Achievements", "Income", "QuestSystem",
                          "station1", "farm", "bakery", "shop", "station2", "dairy", "line_farm", "line_bakery",
                          "line_shop", "line_dairy", "area2"));
  // A record's data is JSON text held in a JSON string, hence the escaped quotes; tests below
  // alter fields by editing that inner text.
  EXPECT_THAT(Stored().GetString("level0_state"),
              testing::StartsWith(
                  R"({"List":[{"id":"TechTree","type":"TechTree","config":"TechTree","data":"{\"TechMapKeys\")"));
  EXPECT_EQ(Stored().GetInt("level0_version"), 3);
}

// Saves, loads and saves again: a field that was written but not read back would fall to its
// starting value and show as a difference between the two texts.
TEST_F(Saves, GiveBackEverySavedField) {
  PlayALittle();
  App::Instance()->DoSave();
  const Records before[] = {Read("level0_state"), Read("global_state")};
  LoadOnly();
  App::Instance()->DoSave();
  const Records after[] = {Read("level0_state"), Read("global_state")};

  for (const int set : {0, 1}) {
    // Equal id lists also mean equal sizes, so the index below is valid in both.
    ASSERT_EQ(Ids(after[set]), Ids(before[set]));
    for (std::size_t i = 0; i < before[set].size(); ++i) {
      const auto withoutPlace = [](std::string data) {  // Which end a train stands at is saved but not read.
        for (const char* place : {"IsFrom\":true", "IsFrom\":false", "IsTo\":true", "IsTo\":false"})
          data = Replace(data, place, "");
        return data;
      };
      EXPECT_EQ(withoutPlace(after[set][i].data), withoutPlace(before[set][i].data));
    }
  }
  EXPECT_EQ(Context().TechTree->GetBonus(TechTree::TechTreeEntryType::RESOURCE_VALUE, "egg", false), 2);
  EXPECT_EQ(Context().Achievements->CurrentEraLevel, 2);
}

TEST_F(Saves, OfOldVersionsAreMigratedByOneStep) {
  // The columns are the stored version, the expected tech level and whether the area is covered
  // again. Version 0 covers the area but keeps tech level 1, so the step for version 1, which
  // drops the tech to 0, is not run after it. Versions 2 and 9 load unchanged, though the game
  // itself writes 3.
  const std::tuple<int, int, bool> cases[] = {{0, 1, true}, {1, 0, false}, {2, 1, false}, {9, 1, false}};
  for (const auto& [version, techLevel, isAreaCovered] : cases) {
    game.reset();
    PlayALittle();
    Open();
    Records records = Read("level0_state");
    if (version == 0) {
      // With the ids blanked, the records must be matched by their other fields; the bakery being
      // unlocked shows that this worked.
      for (Persist::DataObject& record : records) record.id = "";
      // In a version 0 save, a record whose type is unknown does not stop the rest from loading.
      records.push_back({"", "Vanished", "station3", "{}"});
    }
    Write("level0_state", records);
    Stored().SetInt("level0_version", version);
    Boot();
    EXPECT_FALSE(Find("bakery").IsLocked) << version;
    EXPECT_EQ(TechLevel(), techLevel) << version;
    EXPECT_EQ(Find<Area>("area2").Visible, isAreaCovered) << version;
  }
}

TEST_F(Saves, OfTheFirstLevelOnceHeldTheGlobalObjects) {
  PlayALittle();
  Open();
  Records all = Read("level0_state");
  // Rebuilds the old layout: one list under the level's key and nothing under the global one. Boot
  // must split it and write the global text back character for character.
  std::ranges::copy(Read("global_state"), std::back_inserter(all));
  const std::string globalSave = Stored().GetString("global_state");
  Write("level0_state", all);
  Stored().DeleteKey("global_state");
  Boot();
  EXPECT_EQ(Stored().GetString("global_state"), globalSave);
}

TEST_F(Saves, AreNotReadWhenTheConfigurationSaysSo) {
  PlayALittle();
  Append(kGlobal, "canLoad: false");
  Play();
  EXPECT_EQ(Stock("coin"), 100);
  EXPECT_TRUE(Find("bakery").IsLocked);
  EXPECT_TRUE(Context().Persist->DoesSaveExist("level0_"));
}

TEST_F(Saves, ThatCannotBeAppliedAreKeptAndLeaveNoTrace) {
  // Each entry spoils the save in one way: JSON cut short, lists of unequal length, numbers that
  // are negative or huge, a level of 2147483647, which is the largest int and cannot be counted
  // up, or a name that belongs to another building. The closing nullptr stands for a text that is
  // broken as a whole.
  const std::function<void(Records&)> damages[] = {
      [](Records& records) { Record(records, "area2").data = "{\"Name\":"; },
      [](Records& records) {
        // At the present version an unknown type makes the whole save be refused, unlike at
        // version 0.
        records.push_back({"x", "Vanished", "x", "{}"});
      },
      [](Records& records) { Record(records, "QuestSystem").data = R"({"QuestMapKeys":["a"],"QuestMapValues":[]})"; },
      [](Records& records) { Record(records, "GameTime").data = R"({"Speed":-1})"; },
      [](Records& records) { Record(records, "GameTime").data = R"({"CurrentTime":1e308})"; },
      [](Records& records) { Record(records, "Boosters").data = R"({"timewarpBooster":{"nextAvailable":1e308}})"; },
      [](Records& records) { Record(records, "Income").data = R"({"IncomeTimeout":-5})"; },
      [](Records& records) { Record(records, "farm").data = R"({"Level":2147483647})"; },
      [](Records& records) { Record(records, "farm").data = R"({"Name":"dairy"})"; },
      // This one fails only after every record has been applied.
      [](Records& records) {
        std::string& line = Record(records, "line_dairy").data;
        line = Replace(line, "\"EraLevel\":1", "\"EraLevel\":9");
      },
      nullptr,
  };
  for (std::size_t i = 0; i < std::size(damages); ++i) {
    SCOPED_TRACE(i);
    game.reset();
    PlayALittle();
    Open();
    Records records = Read("level0_state");
    if (damages[i]) damages[i](records);
    const std::string text = damages[i] ? ToJson(Persist::DataObjects{records}) : "{\"List\":[{";
    Stored().SetString("level0_state", text);
    Boot();

    EXPECT_EQ(AppState(), State::SIMULATING);
    EXPECT_NE(Info(), "");
    // PlayALittle had passed 35 seconds, so a clock below 1 shows that the saved time has left
    // nothing behind.
    EXPECT_LT(Now(), 1);
    EXPECT_TRUE(Find("bakery").IsLocked);
    EXPECT_TRUE(Find<Area>("area2").Visible);
    EXPECT_EQ(TechLevel(), 0);
    EXPECT_EQ(Context().Boosters->GetOrCreateBooster("speed").charges, 0);
    EXPECT_EQ(Context().QuestSystem->QuestMap.at("bake").state, QuestState::ACTIVE);
    Pass(11);
    EXPECT_EQ(Stored().GetString("level0_state.unreadable"), text);
  }
}

TEST_F(Saves, ThatWereSetAsideAreNeverReplaced) {
  Play();
  for (const char* garbage : {"first", "second"}) {
    Open();
    Stored().SetString("global_state", garbage);
    Boot();
    EXPECT_EQ(AppState(), State::SIMULATING);
  }
  EXPECT_EQ(Stored().GetString("global_state.unreadable"), "first");
  EXPECT_EQ(Stored().GetString("global_state.unreadable.2"), "second");
}

TEST_F(Saves, WithALevelThatTheContentCannotFollowAreRefusedAndKept) {
  // Numbers that grow tenfold a level run out a little past level 300: the farm's bonus every third level, which its
  // popup shows ahead; a line's load, which its popup shows for the next level; the premium price, a little later; a
  // tech's bonus, which its screen shows for the next level; and an achievement's goal.
  Edit(kLevel0, "era1: 7 * level,", "era1: 7 * 10 ^ level,");
  // At level 306 the next level's load is 4e307. At 307 it would be 4e308, beyond the largest
  // double of about 1.8e308, so 306 is the last level accepted.
  Edit(kLevel0, "storageCapacity: {era1: 40 * level,", "storageCapacity: {era1: 4 * 10 ^ level,");
  // The price at level 358 is 1e308; at 359 it would be 1e309 and no longer finite.
  Edit(kLevel0, "upgradeAndLockablePremiumUpgradeCost: 4", "upgradeAndLockablePremiumUpgradeCost: 10 ^ (level - 50)");
  Edit(kLevel0, "bonus_value_rel: 1 + level", "bonus_value_rel: 10 ^ level");
  Edit(kLevel0, "progressGoal: 20 * level", "progressGoal: 20 * 10 ^ level");
  // Numbers that are not finite at any level are the document's fault, and bar none.
  Edit(kLevel0, "consumeResourceId: egg, produceResourceId: dough,",
       "consumeResourceId: egg, produceResourceId: dough, extraEachNthLevel: 2, extraEachNthLevelAmount: {era1: 1 / "
       "0},");
  // Looks for the text that the edit of bonus_value_rel above has put in, so it must come after
  // it.
  Edit(kLevel0, "bonus_value_rel: 10 ^ level", "bonus_value_rel: 10 ^ level, upgradeCost: {skillpoint: 1 / 0}");
  struct Kind {
    const char* record;
    const char* field;
    int top;
    std::function<int()> level;
  };
  // The farm stops at 305, where the bonus ahead is that of level 306, 7e306; at 306 it is that of
  // 309, which overflows.
  const Kind kinds[] = {
      {"farm", "Level", 305, [] { return Find("farm").Level; }},
      {"line_dairy", "Level", 306, [] { return Find<Transport>("line_dairy").Level; }},
      {"bakery", "Level", 358, [] { return Find("bakery").Level; }},
      {"TechTree", "level", 307, [] { return TechLevel(); }},
      {"Achievements", "level", 305, [] { return Context().Achievements->AchievementMap.at("eggs").level; }},
  };
  for (const Kind& kind : kinds) {
    for (const int level : {60, kind.top, kind.top + 1}) {
      SCOPED_TRACE(Format("{0} at {1}", kind.record, level));
      const bool reachable = level <= kind.top;
      game.reset();
      PlayALittle();
      Open();
      Records records = Read("level0_state");
      std::string& data = Record(records, kind.record).data;
      const std::regex saved(Format("\"{0}\":[0-9]+", kind.field));
      // Without a match the replacement would silently change nothing, and the case would test the
      // wrong level.
      ASSERT_TRUE(std::regex_search(data, saved));
      data = std::regex_replace(data, saved, Format("\"{0}\":{1}", kind.field, level));
      const std::string text = ToJson(Persist::DataObjects{records});
      Stored().SetString("level0_state", text);
      const LogCapture log;
      Boot();

      EXPECT_EQ(kind.level() == level, reachable);
      EXPECT_EQ(Info().empty(), reachable);
      EXPECT_EQ(Stored().GetString("level0_state.unreadable"), reachable ? "" : text);
      // Nothing blames the document.
      EXPECT_THAT(log.warnings, testing::IsEmpty());
      if (!reachable) {
        EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr(
                                    Format("a saved Level of {0} is out of range: Configs/level0.yaml:", level))));
      }
    }
  }
}

TEST_F(Saves, StayReadableWithAmountsThatAreNegativeOrNotFinite) {
  Play();
  // JSON has no number for infinity or NaN, so these must not be written as they are; the 7 shows
  // that the other amounts still load.
  Context().MetaStorage->Set({{"coin", INFINITY}, {"egg", NAN}, {"milk", -5}, {"cash", 7}});
  Play();
  EXPECT_EQ(Stock("milk"), 0);
  EXPECT_EQ(Info(), "");
  EXPECT_EQ(Stock("cash"), 7);
}

TEST_F(Saves, AreGoneAfterTheReset) {
  PlayALittle();
  App::Instance()->DoFinishTutorial();
  Enter("level0");
  Stored().SetString("idleCashGenerated", "50");
  Stored().SetString("idleCashGeneratedResource", "cash");
  Stored().SetInt("setting_music", 0);
  Context().Persist->Wipe();
  game->RunFrame();
  EXPECT_FALSE(game->IsRunning());

  Open();
  for (const char* key : {"level0_state", "level0_version", "global_state", "global_version", "cam_data_level0", "agb",
                          "tut", "idleCashGenerated", "idleCashGeneratedResource"}) {
    EXPECT_FALSE(Stored().HasKey(key)) << key;
  }
  EXPECT_TRUE(Stored().HasKey("setting_music"));
}

}  // namespace
}  // namespace pomvel::game
