#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/app/persist.h"
#include "game/model/map/map_loader.h"
#include "kit/core/qn_object_recycler.h"

namespace pomvel::game {

class Area;
class Node;
class Transport;

/// Turns a level's map into scene objects, and gives them back to the recycler when the level is left. What the level's
/// configuration does not know is left out with a warning.
class MapManager final : public SceneBehaviour {
 public:
  Template BackgroundSpriteTemplate;
  Template ArtSpriteTemplate;
  // These three are inactive: their objects are activated once they are set up.
  Template NodeTemplate;
  Template TransportTemplate;
  Template AreaTemplate;
  Vec3 BackgroundOffset{0};
  Vec3 TrackOffset{0};
  Vec3 ArtOffset{0};
  std::vector<Ref<SceneObject>> spawnedObjects;

  /// Spawns sprites, nodes, lines and areas, in that order, for the current level.
  void Init(const Map::Loader& loader);
  void DeInit();

  void SpawnSpriteAssetAt(Vec3 pos, const std::string& sprite, const Template& source);
  static SceneObject& CreateErrorMarker(const std::string& name, Vec3 position);
  /// `nodes` must outlive the routine.
  Routine setNodesInSeconds(float i_WaitTime, std::vector<Map::MapObject> mapNodes, std::vector<Ref<Node>>& nodes);

  // How the save system finds, makes and removes the objects of each type. Only active objects count.

  template <class T>
  static void PersistVisitor(const std::function<void(Persist::ISerializable&)>& action) {
    if constexpr (requires { T::Instances(); }) {  // A registry spares the search through all of a level's scenery.
      for (auto& instance : T::Instances()) {
        if (T* object = dynamic_cast<T*>(&instance)) action(*object);
      }
    } else {
      for (const Ref<T>& object : Scene::Current().FindAll<T>()) action(*object);
    }
  }

  // A factory throws when the scene has no such manager, or the level no such configuration.
  template <class T>
  static void PersistFactorySingleton(const Persist::DataObject& dataObject) {
    Scene::Current().Find<T>()->Deserialize(dataObject.data);
  }
  void PersistFactoryNode(const Persist::DataObject& dataObject);
  void PersistFactoryTransport(const Persist::DataObject& dataObject);
  void PersistFactoryArea(const Persist::DataObject& dataObject);

  template <class T>
  static void PersistDeposit() {
    for (const Ref<T>& found : Scene::Current().FindAll<T>()) QNObjectRecycler::DepositObject(found->Object(), false);
  }

  template <class T>
  static void PersistDestroy() {
    for (const Ref<T>& found : Scene::Current().FindAll<T>()) found->Object().Destroy();
  }

 private:
  // Each is empty for an entry without configuration.
  Ref<Node> SpawnNode(const Map::MapObject& entry, std::vector<Ref<Node>>& nodes);
  Ref<Transport> SpawnTransport(const Map::MapPolygon& entry, const std::vector<Ref<Node>>& nodes);
  Ref<Area> SpawnArea(const Map::MapRect& entry);
};

}  // namespace pomvel::game
