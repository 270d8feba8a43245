#include "engine/render/sprite_renderer.h"
#include "game/app/debugger.h"
#include "game/model/map/area.h"
#include "game/model/map/map_manager.h"
#include "game/model/map/train_visual.h"
#include "game/model/progress/achievements.h"
#include "game/ui/screens/ui_button_era_upgrade.h"
#include "tests/game/model/small_level.h"

namespace pomvel::game {
namespace {

class LevelMap : public SmallLevel {
 protected:
  LevelMap() { map.Load("level0"); }

  static Area& area() { return *Area::Instances().begin(); }

  void Respawn() {
    Context().MapManager->DeInit();
    Context().MapManager->Init(map);
  }

  /// In the order of a catch-up, and then in the order of a save.
  static std::vector<std::string> BuildingRecords() {
    std::vector<std::string> records;
    for (SimulationObject& object : SimulationObject::Instances()) {
      if (auto* building = dynamic_cast<UpgradeAndLockable*>(&object)) records.push_back(building->Serialize());
    }
    MapManager::PersistVisitor<UpgradeAndLockable>([&](auto& building) { records.push_back(building.GetPersistId()); });
    return records;
  }

  /// Opens the second era, and gives what a building's step into it takes.
  static void AffordTheSecondEra() {
    Context().Achievements->SetCurrentEraLevel(2);
    Produced().Set("egg", 10);
    Purse().Set("coin", 200);
  }
  /// Whether it would lead anywhere.
  static bool EraButtonShows() {
    Context().UIButtonEraUpgrade->UpdateJumpToPosition();
    return Context().UIButtonEraUpgrade->Visible();
  }

  MapLoader map;
};

TEST_F(LevelMap, SkipsWhatIsNotConfiguredAndConnectsATieToTheEarlierNode) {
  map.data.Nodes.push_back({{10, 0, 0}, "mill"});
  map.data.Nodes.push_back({{10, 0, 0}, "old_mine_001"});
  Level().nodes["old_mine_001"] = Level().nodes.at("farm");
  Respawn();
  EXPECT_THAT(TakeLogged("warning"), testing::Contains("no config for node mill"));
  EXPECT_EQ(line("line_farm").To->Name, "farm");
  EXPECT_EQ(node("old_mine_001").Config->markerOffset, Vec3(4.25f, -4.73f, 0));
}

TEST_F(LevelMap, RefusesATrackThatWouldTakeForEverToLay) {
  Edit("Maps/level0.json", R"({"x": 10, "y": 0, "z": 0}])", R"({"x": 1e6, "y": 0, "z": 0}])");
  EXPECT_THAT([&] { map.Load("level0"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("line_farm is too long")));
}

TEST_F(LevelMap, RecycledObjectsStartAsNewOnesDo) {
  Respawn();
  const std::vector<std::string> whenNew = BuildingRecords();

  OpenTheChain();
  Level().nodes.at("farm").markerOffset = {3, 3, 0};
  PlayFor(25);
  Level().nodes.at("farm").markerOffset = {};
  for (const auto& building : Scene::Current().FindAll<UpgradeAndLockable>()) building->PremiumUpgradeActive = true;
  node("farm").QueueSpawnNumber(1, "egg");

  // A smaller level in between hands the objects out in another order.
  const MapLoader::Data whole = map.data;
  map.data.Nodes.resize(2);
  map.data.Transports = {whole.Transports[1]};
  Respawn();
  map.data = whole;
  Respawn();

  EXPECT_EQ(BuildingRecords(), whenNew);
  for (const Ref<Node>& reused : Scene::Current().FindAll<Node>()) {
    EXPECT_FALSE(reused->PremiumUpgradeActive);
    EXPECT_EQ(reused->floatingNumbersQueue.Count(), 0);
    EXPECT_EQ(reused->Marker->GetTransform().LocalPosition(), Vec3(0));
  }
  for (const Ref<Transport>& reused : Scene::Current().FindAll<Transport>()) {
    EXPECT_FALSE(reused->DestinationNode);
    EXPECT_EQ(reused->TrainVisuals.at(0)->FrontSprite->Tint, colors::kWhite);
  }

  game->RunFrame();
  const std::size_t settledCount = Scene::Current().ObjectCount();
  Respawn();
  game->RunFrame();
  EXPECT_EQ(Scene::Current().ObjectCount(), settledCount);
}

TEST_F(LevelMap, ARecycledNodeForgetsItsLine) {
  map.data.Transports.clear();
  Respawn();
  EXPECT_FALSE(node("farm").NearestTransport);
  GameTime::NewResimulate(100);
  EXPECT_EQ(node("farm").OutputStorage(), 100);
}

TEST_F(LevelMap, SavingAndStartingAgainGivesBackEveryField) {
  OpenTheChain();
  node("farm").Level = 4;
  node("bakery").EraLevel = line("line_shop").EraLevel = 2;
  PlayFor(55);
  Clock().Speed = 0;
  // A train is put back at its station, which is no difference to one that stands there.
  for (const auto& train : Scene::Current().FindAll<Transport>())
    train->ConnectToNodes(Scene::Current().FindAll<Node>());
  const std::vector<std::string> saved = BuildingRecords();
  const double time = Clock().CurrentTime;
  App::Instance()->DoSave();

  Respawn();
  Clock().Init();
  ASSERT_NE(BuildingRecords(), saved);
  ASSERT_TRUE(Context().Persist->Load(Level().persistPrefix));
  EXPECT_EQ(BuildingRecords(), saved);
  EXPECT_EQ(std::pair(Clock().CurrentTime, Clock().Speed), std::pair(time, 0.0));
}

TEST_F(LevelMap, ASavedEraOfZeroIsTheFirstAndAnUnknownOneIsRefused) {
  node("farm").Deserialize(R"({"Name":"farm","Level":3,"EraLevel":0})");
  EXPECT_EQ(node("farm").EraLevel, 1);
  EXPECT_THROW(node("farm").Deserialize(R"({"Name":"farm","EraLevel":9})"), KeyNotFoundError);
}

TEST_F(LevelMap, ASavedLineThatIsNotOnTheMapStaysOutOfTheWay) {
  const std::string record = line("line_farm").Serialize();
  map.data.Transports.clear();
  Respawn();
  Context().MapManager->PersistFactoryTransport({"line_farm", "Transport", "line_farm", record});
  Transport& lost = line("line_farm");
  lost.FinishDeserialization();
  PlayFor(1);
  EXPECT_EQ(lost.Simulate(100, true), std::nullopt);

  // With no track to stand on, neither its train nor its badge shows, and a tap where it lies opens nothing.
  for (const Ref<TrainVisual>& visual : lost.TrainVisuals) EXPECT_FALSE(visual->Object().IsActiveInHierarchy());
  EXPECT_FALSE(lost.InWorldUI);
  const Vec2 where = lost.Marker->GetTransform().Position();
  game->Look(where);
  game->TapWorld(where);
  PlayFor(1);
  EXPECT_FALSE(IsShowing(Context().UIPopupTransport));

  // Nor does the era button lead there; the farm is locked, so that nothing else could go on to the next era.
  node("farm").IsLocked = true;
  AffordTheSecondEra();
  ASSERT_TRUE(lost.CanEraUpgrade());
  EXPECT_FALSE(EraButtonShows());
}

TEST_F(LevelMap, ASavedNodeThatIsNotOnTheMapStaysOutOfTheWay) {
  // Station1 stands at the world's origin, where the lost farm is put. Without lines, nothing else can be upgraded.
  const std::string record = node("farm").Serialize();
  std::erase_if(map.data.Nodes, [](const Map::MapObject& entry) { return entry.Name == "farm"; });
  map.data.Transports.clear();
  Respawn();
  Context().MapManager->PersistFactoryNode({"farm", "Node", "farm", record});
  Node& lost = node("farm");
  lost.FinishDeserialization();
  game->Look(Vec2(0));
  bool hasShownANumber = false;
  for (int step = 0; step < 50; ++step) {
    PlayFor(0.5);
    hasShownANumber = hasShownANumber || game->Shows("UIObjFloatingNumber/number");
  }
  // It goes on working, and is saved with what it made.
  EXPECT_EQ(lost.OutputStorage(), 20);
  EXPECT_THAT(BuildingRecords(), testing::Contains("farm"));

  // Neither its badge nor its numbers show, a tap where it lies opens nothing, and the era button does not lead there.
  EXPECT_FALSE(lost.InWorldUI);
  EXPECT_FALSE(hasShownANumber);
  game->TapWorld(Vec2(0));
  PlayFor(1);
  EXPECT_FALSE(IsShowing(Context().UIPopupProduction));
  AffordTheSecondEra();
  ASSERT_TRUE(lost.CanEraUpgrade());
  EXPECT_FALSE(EraButtonShows());

  // Taken back, the object may stand for a node of the map, and is seen as one.
  MapManager::PersistDeposit<Node>();
  map.Load("level0");
  Respawn();
  for (const Ref<Node>& each : Scene::Current().FindAll<Node>()) EXPECT_TRUE(each->IsOnMap) << each->Name;
}

TEST_F(LevelMap, ASavedAreaThatIsNotOnTheMapStaysOutOfTheWay) {
  const std::string record = area().Serialize();
  map.data.Areas.clear();
  Respawn();
  Context().MapManager->PersistFactoryArea({"area2", "Area", "area2", record});
  Area& lost = area();
  lost.FinishDeserialization();
  Produced().Set("egg", 20);
  Purse().Set("coin", 500);
  game->Look(Vec2(0));
  PlayFor(1);
  std::vector<std::string> saved;
  MapManager::PersistVisitor<Area>([&](auto& each) { saved.push_back(each.Serialize()); });
  EXPECT_THAT(saved, ElementsAre(record));

  // Its rectangle has no breadth and covers nothing, not even the station at the world's origin. Its badge does not
  // show, and the era button does not lead there.
  EXPECT_FALSE(node("station1").IsHidden);
  EXPECT_FALSE(lost.Contains(Vec2(0)));
  EXPECT_FALSE(lost.InWorldUI);
  EXPECT_FALSE(game->Shows("badge_area"));
  ASSERT_TRUE(lost.CanUnlock(false));
  EXPECT_FALSE(EraButtonShows());
}

TEST_F(LevelMap, AnAreaOpensForItsRequirementsAndItsPriceAndStaysOpen) {
  EXPECT_TRUE(node("dairy").IsHidden && line("line_dairy").IsHidden);
  EXPECT_FALSE(node("farm").IsHidden);
  EXPECT_FALSE(area().CanUnlock(true));
  Produced().Set("egg", 20);
  EXPECT_TRUE(area().CanUnlock(true));
  area().DoUnlock();
  EXPECT_TRUE(area().Visible);

  Purse().Set("coin", 1200);
  area().DoUnlock();
  area().DoUnlock();
  EXPECT_EQ(Coins(), 700);
  for (const char* when : {"at once", "after a restart"}) {
    EXPECT_FALSE(area().Visible || area().CloudsVisual || node("dairy").IsHidden) << when;
    EXPECT_EQ(Context().Achievements->CurrentEraLevel, 2) << when;
    Play();
  }
  EXPECT_THAT(Events("engine-analytics", "unlockArea"), ElementsAre("unlockArea {id:area2}"));
}

TEST_F(LevelMap, TheDevelopersSwitchOpensAnAreaForNothing) {
  const auto debugger = PomvelDebugger::Debugger::Instance();
  debugger->activate = true;
  debugger->SetCurrentEraLevel = 1;
  area().DoUnlock();
  EXPECT_FALSE(area().Visible);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Context().Achievements->CurrentEraLevel, 1);
}

}  // namespace
}  // namespace pomvel::game
