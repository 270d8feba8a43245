/*
 * Checks which analytics events are sent, under which names and how often. Tests fill the sender's
 * tables and flags by hand, call its tracking methods and read the lines back by prefix. Once-only
 * events are followed over several runs, because having sent them must be remembered from one run
 * to the next.
 */
#include "game/app/trackable_events.h"

#include "game/app/attribution_events.h"
#include "services/system/application.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Funnel : public RunningGame {
 protected:
  static TrackableEvents& Sender() { return *TrackableEvents::Instance(); }
  std::vector<std::string> Sent(const std::string& prefix) const { return Events("funnel-analytics", prefix); }
};

TEST_F(Funnel, NamesBuildingsByItsTable) {
  Play();
  Sender().m_BuildingNames = {{"mill", "Mill"}, {"sawmill", "Bakery"}};
  // The lookup ignores case. Of a three-digit number the last digit is left, 002 giving 2, while a
  // single digit gives nothing, so mill_1 ends in a bare underscore. A building that is not in the
  // table leaves the name part empty.
  const std::pair<const char*, const char*> cases[] = {
      {"SawMill_002", "Bakery_2"}, {"big sawmill", "Mill"}, {"mine_003_x", "_3"}, {"mill_1", "Mill_"}, {"mine", ""}};
  for (const auto& [node, key] : cases) EXPECT_EQ(Sender().GetKeyName(node), key) << node;

  Sender().TrackFarmBuilding("mill_001");
  EXPECT_THAT(Sent("B_111_Build"), ElementsAre("B_111_Build_Mill_1 {}"));
  EXPECT_EQ(Stored().GetString("Mill_1"), "Mill_1");
}

TEST_F(Funnel, NamesTrainsByTheirLinesAndReportsNewPlayersTwice) {
  Play();
  // Sent while isNewUser still holds, so it is the one upgrade that also appears under B_115.
  Sender().TruckUpgradeTracking("line");
  Sender().isNewUser = false;
  for (const char* line : {"line_004", "line_4", "line_farm_2_b"}) Sender().TruckUpgradeTracking(line);
  EXPECT_THAT(Sent("B_111_Upgrade"),
              ElementsAre("B_111_Upgrade_Truck_ {Upgrade_Count:1}", "B_111_Upgrade_Truck_4 {Upgrade_Count:1}",
                          "B_111_Upgrade_Truck_ {Upgrade_Count:1}", "B_111_Upgrade_Truck_farm_2 {Upgrade_Count:1}"));
  EXPECT_THAT(Sent("B_115"), ElementsAre("B_115_Upgrade_Truck_ {Upgrade_Count:1}"));
}

TEST_F(Funnel, NumbersVideosFromTheSecond) {
  Play();
  std::vector<int> numbered;
  for (int video = 1; video <= 25; ++video) {
    const std::size_t before = Sent("B_111_video_reward_").size();
    Sender().TrackRewardedVideo();
    if (Sent("B_111_video_reward_").size() > before) numbered.push_back(video);
  }
  // The number lags one behind the count of videos, so the event sent at the 21st is named 20.
  EXPECT_THAT(numbered, ElementsAre(2, 4, 6, 11, 21));
  EXPECT_EQ(Sent("B_111_video_reward_").back(), "B_111_video_reward_20 {}");
  // The shorter prefix matches both kinds: 25 plain events, one for each video, and 5 numbered
  // ones.
  EXPECT_EQ(Sent("B_111_video_reward").size(), 30u);
}

TEST_F(Funnel, SendsAMilestoneOnceInAnInstallationAndNotBeforeItIsReady) {
  const auto reachMilestones = [] {
    Sender().m_EventsData = {{"Once", "a10"}, {"Twice", "a10"}};
    Sender().TrackTutorialProgress("a10", "step");
    Sender().TrackOpenSkillTree();
    Sender().TrackCollectStar();
  };
  Open();
  // Too early to be sent, but this attempt must not use up the milestones, which still have to
  // appear once later.
  reachMilestones();
  EXPECT_THAT(Sent(""), IsEmpty());
  for (int run = 0; run < 3; ++run) {
    Play();
    reachMilestones();
  }
  for (const char* name : {"Once", "Twice", "1st_Time_Open_SkillTree", "SkillTree_Collect_Star"}) {
    EXPECT_EQ(Sent(std::string("B_111_") + name).size(), 1u) << name;
  }
}

TEST_F(Funnel, MakesUpForOldUpgradesOnceAndOnlyInItsVersion) {
  Edit(kLevel0, "  bakery:", "  sawmill_001:");
  Edit("Maps/level0.json", "\"bakery\"", "\"sawmill_001\"");
  Play();
  Find("sawmill_001").Level = 3;
  Pass(3);
  EXPECT_THAT(Sent("B_111_Upgrade"), IsEmpty());

  for (int run = 0; run < 2; ++run) {
    Play();
    Sender().currentVersion = Application::Version();
    Sender().m_BuildingNames = {{"sawmill", "Bakery"}};
    Pass(3);
    // Level 3 makes three events, and the four lines make four. The second run finds the same
    // totals, so nothing is made up for twice.
    EXPECT_EQ(Sent("B_111_Upgrade_Bakery_1").size(), 3u);
    EXPECT_EQ(Sent("B_111_Upgrade_Truck").size(), 4u);
  }
}

TEST_F(Funnel, AndAttributionCarryTheirParametersInOrder) {
  Play();
  Sender().TrackAreaUnlock("area2", {{"coin", 500.5}, {"egg", 2.5}});
  Sender().TrackEraUpgrade(2);
  AttributionEvents::Instance()->Purchase("1", "EUR", "2", "gems", "jar", "A jar");
  AttributionEvents::Instance()->PushOpened("reminder");
  EXPECT_THAT(Sent("B_111_area"), ElementsAre("B_111_area_unlock {area:area2,coin:500.5,egg:2.5}"));
  EXPECT_THAT(Sent("B_111_era"), ElementsAre("B_111_era_upgrade {era:2}"));
  EXPECT_THAT(
      Events("attribution"),
      ElementsAre("purchase {revenue:1,currency:EUR,quantity:2,content_type:gems,content_id:jar,description:A jar}",
                  "opened_from_push_notification {content_type:reminder}"));
}

}  // namespace
}  // namespace pomvel::game
