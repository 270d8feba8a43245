// The shape in which a building takes taps.

#include "engine/physics/collider_2d.h"
#include "game/app/pomvel_singleton.h"
#include "game/model/map/node.h"
#include "game/model/map/transport.h"
#include "game/ui/world/tap_area_shapes.h"
#include "kit/core/qn_scene_object_extension.h"

namespace pomvel::game {
namespace {

// Places among the children of a building's template.
constexpr int kAnchorChild = 5;
constexpr int kTapAreaChild = 6;

/// By then the building has its lines, and the save has given it its era.
constexpr double kSecondsUntilShaped = 0.36;

/// What a row leaves at its default stays as it is, since one row may apply on top of another.
void Place(SceneObject& tapArea, const TapAreaShapes::Placement& placement) {
  Transform& transform = tapArea.GetTransform();
  transform.SetLocalPosition({placement.position, 0});
  if (placement.degrees != 0) transform.SetLocalRotation(EulerRotation({0, 0, placement.degrees}));
  if (placement.scale != Vec3(1)) transform.SetLocalScale(placement.scale);
}

/// Back to the plain circle: a recycled building still has the shape of the last one.
void Unshape(SceneObject& anchor, SceneObject& tapArea) {
  QNSceneObjectExtension::ResetTransformLocal(anchor);
  QNSceneObjectExtension::ResetTransformLocal(tapArea);
  tapArea.Find<CircleCollider2D>()->SetEnabled(true);
  if (const Ref<EdgeCollider2D> edge = tapArea.Find<EdgeCollider2D>()) {
    edge->Points.clear();
    edge->EdgeRadius = 0;
  }
}

EdgeCollider2D& SwapCircleForEdge(SceneObject& tapArea) {
  tapArea.Find<CircleCollider2D>()->SetEnabled(false);
  const Ref<EdgeCollider2D> found = tapArea.Find<EdgeCollider2D>();
  EdgeCollider2D& edge = found ? *found : tapArea.Add<EdgeCollider2D>();
  edge.IsTrigger = true;
  return edge;
}

/// False when the scene lacks that outline.
bool CopyOutline(int index, EdgeCollider2D& edge) {
  const auto& outlines = PomvelSingleton::Instance()->clickAreas;
  if (index >= std::ssize(outlines)) return false;
  edge.Points = outlines[index]->Points;
  return true;
}

}  // namespace

Routine Node::ClickAreaInSeconds() {
  Unshape(Object().Child(kAnchorChild), Object().Child(kTapAreaChild));
  co_await Seconds{kSecondsUntilShaped};

  SceneObject& tapArea = Object().Child(kTapAreaChild);
  EdgeCollider2D& edge = SwapCircleForEdge(tapArea);

  if (const auto* outline =
          NearestTransport ? TapAreaShapes::FindOutline(NearestTransport->nodeType, EraLevel) : nullptr) {
    if (!CopyOutline(outline->index, edge)) co_return;
    edge.EdgeRadius = outline->radius;
    if (const auto* row = TapAreaShapes::FindBuilding(NearestTransport->nodeType, EraLevel, Name)) {
      if (row->anchor) Object().Child(kAnchorChild).GetTransform().SetLocalPosition({*row->anchor, 0});
      Place(tapArea, row->placement);
    }
  }

  const auto* row = TapAreaShapes::FindStation(PomvelSingleton::Instance()->levelID, Name);
  if (row && CopyOutline(row->outlineIndex, edge)) Place(tapArea, row->placement);
}

}  // namespace pomvel::game
