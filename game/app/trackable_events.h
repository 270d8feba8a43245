#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/config/amounts.h"
#include "kit/core/mxol_singleton.h"

namespace pomvel::game {

/// Sends the funnel: named events that tell how far players get. Until the service is ready they are dropped, and a
/// milestone that was dropped can still be sent later.
class TrackableEvents final : public MXOL::Singleton<TrackableEvents> {
 public:
  /// The context of its log lines, which report progress although they have the level of errors.
  static constexpr std::string_view kLogContext = "funnel";

  /// A milestone of the tutorial. Its code is a step's id, the index of the next sub-step and the count reached.
  struct EventData {
    std::string EventName;
    std::string Code;
  };

  /// What a piece of a node's name is called in events.
  struct BuildingName {
    std::string OldName;
    std::string NewName;
  };

  std::vector<EventData> m_EventsData;
  std::vector<BuildingName> m_BuildingNames;
  /// The only version of the application that makes up for upgrades bought before the funnel existed.
  std::string currentVersion = "1.1.4";
  /// The terms were accepted in this installation. Such a player's upgrades are reported in a second series too.
  bool isNewUser = false;
  /// The backfill has been scheduled in this run.
  bool isDone = false;

  TrackableEvents();

  void Init();
  bool Initialized() const;
  /// Schedules the backfill, unless `DOne`.
  void Delay(bool DOne);
  /// The backfill: once in an installation, an upgrade event for each level that the first buildings and trains have.
  void InitializedCountingUpgrades();

  void FirstOpenApplication();
  /// Sent even while the service is not ready.
  void LoadingDuration(float loadingTime);
  /// `type` is "term" for the terms, else the code is looked up in `m_EventsData`.
  void TrackTutorialProgress(const std::string& i_Code, std::string_view type);
  void TrackFinishedTutorial();
  void TrackFarmBuilding(const std::string& i_Name);
  void BuildingUpgradeTracking(const std::string& i_Name);
  void TruckUpgradeTracking(const std::string& i_Name);
  void TrackAreaUnlock(const std::string& area, const Amounts& costs);
  void TrackEraUpgrade(int level);
  void TrackRewardedVideo();
  void TrackOpenSkillTree();
  void TrackCollectStar();

  /// What a node is called in events: "lumberjack_002" is the new name of "lumberjack", then "_2".
  std::string GetKeyName(const std::string& i_Name) const;
  std::string GetName(std::string_view i_Name) const;
  /// The first milestone with that code that has not been sent yet, or null.
  const EventData* GetEventData(std::string_view i_Code) const;

 private:
  struct Connection;

  Routine BackfillSoon();
  void SendUpgrade(const std::string& name, std::string_view newUserLine) const;
  void SendOnce(const std::string& key, std::string_view line, std::string_view event) const;

  std::shared_ptr<Connection> connection_;
  int doneCheking = 0;
};

}  // namespace pomvel::game
