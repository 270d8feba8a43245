#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/model/map/train_kind.h"

namespace pomvel {
class EdgeCollider2D;
}

namespace pomvel::game {

/// Where a train's shadow lies, relative to the train, for one direction of travel.
struct shadowPlacement {
  Vec3 shadowPosition{0};
  /// Euler angles in degrees.
  Vec3 shadowRotation{0};
};

/// What the scene knows about the levels that their documents do not say.
class PomvelSingleton final : public SceneBehaviour {
 public:
  static Ref<PomvelSingleton> Instance() { return instance_; }

  /// Pieces of node names: twelve to a level, which are four lands of producer, refinery and shop.
  std::array<std::string, 36> nodeNameContainer;
  /// The level entered last. Leaving it does not clear this.
  std::string levelID;
  std::vector<Vec2> markerOffsets;
  std::vector<Ref<SceneObject>> markers;
  /// What frames "level0", "level1" and "level2".
  std::vector<Ref<SceneObject>> levelMasks;
  /// By the index of a train's direction.
  std::vector<shadowPlacement> shadowPlacements;
  /// The outlines from which buildings take their tap areas.
  std::vector<Ref<EdgeCollider2D>> clickAreas;
  Ref<EdgeCollider2D> egg;

  void ActivateMask(const std::string& selectedLevelId);
  void DisableMasks();
  /// No level needs its markers moved.
  void ChangeSpecificNodeMarkerOffset(const std::string& /*selectedLevelId*/) {}
  void ChangeNodeMarkerOffset(const std::string& /*selectedLevelId*/) {}

  /// The kind of train that serves a node: the first kind with a piece that occurs in the name, else `SmallBakery`.
  TrainKind TransportNodeTypeHandler(std::string_view nodeName) const;

  void OnCreate() override { instance_ = this; }

 private:
  static inline Ref<PomvelSingleton> instance_;
};

}  // namespace pomvel::game
