/*
 * Turns steps of play into named events for the funnel service, and keeps marks in the preferences
 * so that one-time events are not repeated. `Init` starts a check whose answer sets a flag shared
 * through `Connection`; until then every tracker but `LoadingDuration` returns before it sends or
 * stores anything. Upgrade trackers turn an object's name into a short key and share
 * `SendUpgrade`. The delayed backfill walks the scene's nodes and trains and replays their levels
 * through those same trackers.
 */
#include "game/app/trackable_events.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <optional>

#include "engine/base/strings.h"
#include "game/model/map/node.h"
#include "game/model/map/transport.h"
#include "services/analytics/funnel_analytics.h"
#include "services/storage/preferences.h"
#include "services/system/application.h"

namespace pomvel::game {
namespace {

constexpr double kBackfillDelay = 2;
constexpr std::array kReportedVideoCounts{1, 3, 5, 10, 20};
constexpr std::array<std::string_view, 3> kBackfilledBuildings{"lumberjack", "sawmill", "joinery"};

void Trace(std::string_view line) { Log::Error(line, TrackableEvents::kLogContext); }

void Send(const std::string& name, const EventParams& params = {}) {
  // Each name passed to `Send` gets this prefix, so "First_Open" goes out as "B_111_First_Open".
  FunnelAnalytics::LogEvent("B_111_" + name, params);
}

/// The last digit of a number like "002"; nothing when it is shorter.
std::string ThirdCharacter(const std::string& text) { return text.size() < 3 ? "" : text.substr(2, 1); }

bool AreEqualIgnoringCase(std::string_view a, std::string_view b) {
  // `std::toupper` is undefined for a negative `char`, so the bytes are read as unsigned.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

}  // namespace

/// All that the service's answer touches. That may come on any thread, and after the sender is gone.
struct TrackableEvents::Connection {
  std::atomic<std::optional<FunnelAnalytics::App>> App;
  std::atomic<bool> Initialized = false;
};

TrackableEvents::TrackableEvents() : connection_(std::make_shared<Connection>()) {}

bool TrackableEvents::Initialized() const { return connection_->Initialized; }

void TrackableEvents::Init() {
  doneCheking = Preferences::Get().GetInt("doneCheking");
  if (Preferences::Get().HasKey("newUser")) {
    isNewUser = true;
    Trace("Is New User");
  }
  // The callback owns a share of the connection and does not capture `this`, so a late answer
  // still writes to live memory.
  FunnelAnalytics::CheckDependencies([connection = connection_](FunnelAnalytics::DependencyStatus status) {
    if (status != FunnelAnalytics::DependencyStatus::kAvailable) {
      return Log::Error(Format("Could not resolve the funnel analytics' dependencies: {0}", status));
    }
    // The app is stored before the flag, so a thread that sees the flag set also finds the app in
    // place.
    connection->App = FunnelAnalytics::App{};
    connection->Initialized = true;
    Log::Info("The funnel analytics have started");
  });
}

void TrackableEvents::Delay(bool DOne) {
  // The argument alone decides; `isDone` is set below but not tested. Should a second backfill be
  // scheduled after one has run, it stops at `doneCheking`.
  if (DOne) return;
  isDone = true;
  StartRoutine(BackfillSoon());
}

Routine TrackableEvents::BackfillSoon() {
  co_await Seconds{kBackfillDelay};
  InitializedCountingUpgrades();
}

void TrackableEvents::InitializedCountingUpgrades() {
  Trace(Application::Version() + " " + currentVersion);
  if (Application::Version() != currentVersion || doneCheking != 0) return;
  Trace("Read");
  // The mark is made before the loops, so a backfill that is cut short does not start over and
  // report the same levels twice.
  doneCheking = 1;
  Preferences::Get().SetInt("doneCheking", doneCheking);

  const std::vector<Ref<Node>> nodes = Scene::Current().FindAll<Node>();
  Trace(ToText(nodes.size()));
  for (const Ref<Node>& node : nodes) {
    if (std::ranges::none_of(kBackfilledBuildings, [&](auto piece) { return Contains(node->Name, piece); })) continue;
    Trace(node->Name);
    // Each level counts as one upgrade, so a node at level 3 sends three events.
    for (int i = 0; i < node->Level; ++i) BuildingUpgradeTracking(node->Name);
  }
  for (const Ref<Transport>& line : Scene::Current().FindAll<Transport>()) {
    if (line->EraLevel != 1) continue;
    for (int i = 0; i < line->Level; ++i) TruckUpgradeTracking(line->Name);
  }
}

void TrackableEvents::FirstOpenApplication() {
  if (!Initialized()) return Trace("Not Initialized");
  Send("First_Open");
  Trace("First_Open");
}

void TrackableEvents::LoadingDuration(float loadingTime) {
  Send("App_Loading_Duration", {{"loadingTime", loadingTime}});
  Trace("B_111_App_Loading_Duration_" + ToText(loadingTime));
}

void TrackableEvents::TrackTutorialProgress(const std::string& i_Code, std::string_view type) {
  if (!Initialized()) return;
  if (type == "term") {
    Send("Tutorial_TermLayer");
    Trace("Term_Layer");
  } else if (const EventData* milestone = GetEventData(i_Code)) {
    Send(milestone->EventName);
    Trace("B_111_" + milestone->EventName);
    // The mark is stored under the event's name, not its code. `GetEventData` skips marked
    // milestones, so when two share a code, the next call with it finds the second.
    Preferences::Get().SetString(milestone->EventName, i_Code);
  }
}

void TrackableEvents::TrackFinishedTutorial() {
  if (!Initialized() || Preferences::Get().HasKey("TutorialDone")) return;
  Preferences::Get().SetInt("TutorialDone", 1);
  Trace("Tutorial Done!");
}

void TrackableEvents::TrackFarmBuilding(const std::string& i_Name) {
  if (!Initialized()) return;
  const std::string key = GetKeyName(i_Name);
  Preferences::Get().SetString(key, key);
  Send("Build_" + key);
  Trace("Build " + key);
}

void TrackableEvents::BuildingUpgradeTracking(const std::string& i_Name) {
  if (!Initialized()) return;
  const std::string key = GetKeyName(i_Name);
  Preferences::Get().SetString(key, key);
  SendUpgrade(key, "New User Upgrade Farm");
}

void TrackableEvents::TruckUpgradeTracking(const std::string& i_Name) {
  if (!Initialized()) return;
  Trace("Truck Upgrade");
  const std::vector<std::string> pieces = Split(i_Name, '_');
  std::string suffix = "Truck_";
  // A name like "x_002" gives "Truck_2", and one like "x_1_2" gives "Truck_1_2". Pieces after the
  // third are dropped.
  if (pieces.size() == 2) suffix += ThirdCharacter(pieces[1]);
  if (pieces.size() > 2) suffix += pieces[1] + "_" + pieces[2];
  Trace(pieces[0]);
  Trace("Upgrade " + suffix);
  SendUpgrade(suffix, "New User Upgrade Truck");
}

void TrackableEvents::SendUpgrade(const std::string& name, std::string_view newUserLine) const {
  const EventParams params{{"Upgrade_Count", 1}};
  Send("Upgrade_" + name, params);
  if (!isNewUser) return;
  // The second series has its own prefix, so it calls the service directly; `Send` would put the
  // first prefix in front.
  FunnelAnalytics::LogEvent("B_115_Upgrade_" + name, params);
  Trace(newUserLine);
}

void TrackableEvents::TrackAreaUnlock(const std::string& area, const Amounts& costs) {
  if (!Initialized()) return;
  EventParams params{{"area", area}};
  // Each cost becomes a parameter named after its resource, beside the area.
  for (const auto& [resourceId, amount] : costs) params[resourceId] = amount;
  Send("area_unlock", params);
}

void TrackableEvents::TrackEraUpgrade(int level) {
  if (Initialized()) Send("era_upgrade", {{"era", level}});
}

// The first video only creates the counter, so the numbers lag by one. Reports rely on that.
void TrackableEvents::TrackRewardedVideo() {
  if (!Initialized()) return;
  Preferences& preferences = Preferences::Get();
  // Adding 1.0 makes the sum a double, which cannot overflow as an `int` would. The first video
  // stores 0 and the second stores 1, so "video_reward_5" goes out with the sixth.
  const int count = preferences.HasKey("WatchedVideo") ? Truncate(preferences.GetInt("WatchedVideo") + 1.0) : 0;
  preferences.SetInt("WatchedVideo", count);
  if (std::ranges::count(kReportedVideoCounts, count) > 0) Send(Format("video_reward_{0}", count));
  Send("video_reward");
}

void TrackableEvents::TrackOpenSkillTree() { SendOnce("SkillTree", "Skill Tree Opened", "1st_Time_Open_SkillTree"); }
void TrackableEvents::TrackCollectStar() { SendOnce("Star", "SkillTree Collect Star", "SkillTree_Collect_Star"); }

void TrackableEvents::SendOnce(const std::string& key, std::string_view line, std::string_view event) const {
  // A call before the service is ready leaves no key behind, so a later call can still send the
  // event.
  if (!Initialized() || Preferences::Get().HasKey(key)) return;
  Preferences::Get().SetString(key, key);
  Trace(line);
  Send(std::string(event));
}

std::string TrackableEvents::GetKeyName(const std::string& i_Name) const {
  if (const std::vector<std::string> pieces = Split(i_Name, '_'); pieces.size() > 1) {
    Trace(pieces[0]);
    // "sawmill_013" ends in "_3". A number of fewer than three characters leaves only the
    // underscore.
    return GetName(pieces[0]) + "_" + ThirdCharacter(pieces[1]);
  }
  // Without an underscore the first entry whose old name occurs in the name wins, and no digit is
  // added. The order of the list therefore matters where one old name contains another.
  for (const BuildingName& building : m_BuildingNames) {
    if (Contains(i_Name, building.OldName)) return building.NewName;
  }
  return "";
}

std::string TrackableEvents::GetName(std::string_view i_Name) const {
  for (const BuildingName& building : m_BuildingNames) {
    // Here the whole piece must match, though in either case, unlike the search by contained text
    // in `GetKeyName`.
    if (AreEqualIgnoringCase(building.OldName, i_Name)) return building.NewName;
  }
  return "";
}

const TrackableEvents::EventData* TrackableEvents::GetEventData(std::string_view i_Code) const {
  for (const EventData& milestone : m_EventsData) {
    if (milestone.Code == i_Code && !Preferences::Get().HasKey(milestone.EventName)) return &milestone;
  }
  return nullptr;
}

}  // namespace pomvel::game
