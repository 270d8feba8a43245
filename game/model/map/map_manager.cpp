/*
 * Builds the scene of a level by pairing each node, line and area of the map with the current
 * level's configuration of the same name. Init works in stages that feed each other: the nodes it
 * spawns are what lines connect to, and nodes and lines together are what areas hide. What Init
 * spawns is listed in spawnedObjects, which DeInit empties into the recycler. The save factories
 * build the same kinds of object from a saved record, without a place from the map and without
 * listing them there.
 */
#include "game/model/map/map_manager.h"

#include <algorithm>
#include <limits>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "game/app/assets/asset_manager.h"
#include "game/app/assets/sprite_asset.h"
#include "game/app/global.h"
#include "game/model/map/area.h"
#include "game/model/map/node.h"
#include "game/model/map/polyline_gizmo.h"
#include "game/model/map/transport.h"
#include "kit/core/qn_log.h"

namespace pomvel::game {
namespace {

// The piece may sit anywhere in a node's name: "mine_001" also fits "coal_mine_001".
struct MarkerCorrection {
  std::string_view namePiece;
  Vec3 markerOffset;
};

/// These overrule the level's document. The first that fits counts.
const MarkerCorrection kMarkerCorrections[] = {{"mine_001", {4.25f, -4.73f, 0}}, {"toolery_001", {-1.32f, 6.15f, 0}}};

// Looked up afresh on each call and dereferenced, so a level must be current before anything here
// spawns.
LevelConfig& Level() { return *WFConfig::Instance().CurrentLevel; }

/// An inactive object that stands last in the scene, as a new one does: saves and track ends go by that order.
template <class T>
T& Take(const Template& source, Vec3 position, const std::vector<Vec3>& track = {}) {
  SceneObject& object = QNObjectRecycler::Instance()->GetObjectAt(position, kNoRotation, source, false);
  object.SetSiblingIndex(std::numeric_limits<int>::max());
  // Set for an empty track too, which overwrites the points that a recycled object may still hold.
  if (const Ref<PolylineGizmo> gizmo = object.Find<PolylineGizmo>()) gizmo->Points = track;
  return *object.Find<T>();
}

// Returns null after a warning, and the Spawn methods then skip the entry. The save factories use
// at() instead, so there an unknown name throws.
template <class Config>
Config* FindConfig(OrderedMap<std::string, Config>& configs, std::string_view kind, const std::string& name) {
  Config* config = configs.TryGet(name);
  if (!config) QNLog::Warn("no config for", kind, name);
  return config;
}

/// A building that works with unknown goods would fail in every frame, so its level is not entered.
void CheckGoods(const std::string& name, const LevelConfig::Node& config) {
  const auto check = [&](std::string_view field, const std::string& id) {
    if (WFConfig::Instance().Global.resources.contains(id)) return;
    throw KeyNotFoundError(Format("nodes.{0}.{1}: Configs/global.yaml has no resource '{2}'", name, field, id));
  };
  // A refinery has both its goods checked and a production node its output; a station passes
  // unchecked.
  const bool isRefinery = config.type == LevelConfig::NodeType::REFINERY;
  if (isRefinery) check("consumeResourceId", config.consumeResourceId);
  if (isRefinery || config.type == LevelConfig::NodeType::PRODUCTION)
    check("produceResourceId", config.produceResourceId);
}

// Activation comes last, so an object whose record cannot be read stays inactive and does not
// count for the save system.
void RestoreAndActivate(auto& behaviour, const Persist::DataObject& dataObject) {
  behaviour.Deserialize(dataObject.data);
  behaviour.Object().SetActive(true);
}

}  // namespace

void MapManager::Init(const Map::Loader& loader) {
  Log::Info("INIT MAP LOADER");
  for (const Map::MapObject& entry : loader.GetBackgroundAssets()) {
    SpawnSpriteAssetAt(entry.Position + BackgroundOffset, entry.Name, BackgroundSpriteTemplate);
  }
  for (const Map::MapObject& entry : loader.GetArtAssets()) {
    SpawnSpriteAssetAt(entry.Position + ArtOffset, entry.Name, ArtSpriteTemplate);
  }

  // SpawnNode adds just the nodes that have a marker, so the others are neither line ends nor
  // hidden by areas.
  std::vector<Ref<Node>> nodes;
  for (const Map::MapObject& entry : loader.GetNodes()) {
    const Ref<Node> node = SpawnNode(entry, nodes);
    if (!node) continue;
    const auto fits = [&](const MarkerCorrection& row) { return Contains(entry.Name, row.namePiece); };
    if (const auto* row = std::ranges::find_if(kMarkerCorrections, fits); row != std::end(kMarkerCorrections)) {
      // Written through Config, which is set by the Init that SpawnNode runs, so the node has to
      // be spawned first.
      node->Config->markerOffset = row->markerOffset;
    }
  }

  // Starts with the nodes and gains each spawned line, so the list is complete before the first
  // area uses it.
  std::vector<Ref<UpgradeAndLockable>> buildings(nodes.begin(), nodes.end());
  for (const Map::MapPolygon& entry : loader.GetTransports()) {
    if (const Ref<Transport> line = SpawnTransport(entry, nodes)) buildings.emplace_back(line);
  }
  for (const Map::MapRect& entry : loader.GetAreas()) {
    if (const Ref<Area> area = SpawnArea(entry)) area->HideObjectsBelow(buildings);
  }
}

void MapManager::DeInit() {
  // The list is emptied before the objects are handed back, so a second call finds nothing to
  // deposit twice.
  for (const Ref<SceneObject>& object : std::exchange(spawnedObjects, {})) {
    if (object) QNObjectRecycler::DepositObject(*object, false);
  }
}

void MapManager::SpawnSpriteAssetAt(Vec3 pos, const std::string& sprite, const Template& source) {
  // Requested active, unlike nodes, lines and areas, since a sprite has no Init to wait for.
  SceneObject& object = QNObjectRecycler::Instance()->GetObjectAt(pos, kNoRotation, source, true);
  object.SetParent(Object());
  object.Find<SpriteAsset>()->SetSprite(Global::Instance()->AssetManager->GetSprite(sprite));
  spawnedObjects.emplace_back(object);
}

// An object is listed before it is set up, so that `DeInit` also takes back one whose set-up has failed.

Ref<Node> MapManager::SpawnNode(const Map::MapObject& entry, std::vector<Ref<Node>>& nodes) {
  LevelConfig::Node* config = FindConfig(Level().nodes, "node", entry.Name);
  if (!config) return nullptr;
  // Checked before an object is taken, so a throw here leaves nothing behind in the scene.
  CheckGoods(entry.Name, *config);
  Node& node = Take<Node>(NodeTemplate, entry.Position);
  spawnedObjects.emplace_back(node.Object());
  if (node.Marker) nodes.emplace_back(node);
  node.Init(entry.Name, *config);
  node.Object().SetActive(true);
  return node;
}

Ref<Transport> MapManager::SpawnTransport(const Map::MapPolygon& entry, const std::vector<Ref<Node>>& nodes) {
  LevelConfig::Transport* config = FindConfig(Level().transports, "transport", entry.Name);
  if (!config) return nullptr;
  Transport& line = Take<Transport>(TransportTemplate, entry.Position, entry.Points);
  spawnedObjects.emplace_back(line.Object());
  // The offset is relative to the line, which Take has already put at the entry's position.
  if (line.Marker) line.Marker->GetTransform().SetLocalPosition(entry.MarkerOffset);
  line.Init(entry.Name, *config, entry.Points);
  // The nodes must have been through their own Init by now, because Node::Init forgets the lines
  // that have connected.
  line.ConnectToNodes(nodes);
  line.Object().SetActive(true);
  return line;
}

Ref<Area> MapManager::SpawnArea(const Map::MapRect& entry) {
  LevelConfig::Area* config = FindConfig(Level().areas, "area", entry.Name);
  if (!config) return nullptr;
  Area& area = Take<Area>(AreaTemplate, entry.Position);
  spawnedObjects.emplace_back(area.Object());
  // The bounds are in world coordinates already, so they are passed on without adding the entry's
  // position.
  area.Init(entry.Name, entry.Bounds, *config);
  area.Object().SetActive(true);
  return area;
}

// The marker is created directly and not listed in spawnedObjects, so DeInit does not take it
// back.
SceneObject& MapManager::CreateErrorMarker(const std::string& name, Vec3 position) {
  SceneObject& marker = SceneObject::Create("Error " + name);
  marker.GetTransform().SetPosition(position);
  return marker;
}

// The entries are taken by value because the routine reads them after its wait, when the caller's
// list may be gone. The level is looked up then as well, so the configuration is that of the level
// current at that moment.
Routine MapManager::setNodesInSeconds(float i_WaitTime, std::vector<Map::MapObject> mapNodes,
                                      std::vector<Ref<Node>>& nodes) {
  co_await Seconds{i_WaitTime};
  for (const Map::MapObject& entry : mapNodes) SpawnNode(entry, nodes);
}

void MapManager::PersistFactoryNode(const Persist::DataObject& dataObject) {
  LevelConfig::Node& config = Level().nodes.at(dataObject.config);
  Node& node = Take<Node>(NodeTemplate, Vec3(0));
  node.Init(dataObject.config, config);
  // Must follow Init, which sets IsOnMap to true.
  node.IsOnMap = false;  // It stands at the origin for want of a place, and a building of the map may stand there.
  RestoreAndActivate(node, dataObject);
}

void MapManager::PersistFactoryTransport(const Persist::DataObject& dataObject) {
  LevelConfig::Transport& config = Level().transports.at(dataObject.config);
  Transport& line = Take<Transport>(TransportTemplate, Vec3(0));
  // Without a track or a call to ConnectToNodes, the line is set up here with no ends; its record
  // is read afterwards.
  line.Init(dataObject.config, config, {});
  RestoreAndActivate(line, dataObject);
}

void MapManager::PersistFactoryArea(const Persist::DataObject& dataObject) {
  LevelConfig::Area& config = Level().areas.at(dataObject.config);
  Area& area = Take<Area>(AreaTemplate, Vec3(0));
  // The bounds start out empty, and no buildings are handed to HideObjectsBelow.
  area.Init(dataObject.config, {}, config);
  RestoreAndActivate(area, dataObject);
}

}  // namespace pomvel::game
