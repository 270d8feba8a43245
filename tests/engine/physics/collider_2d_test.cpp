/*
 * Checks that 2D colliders answer for points in the world, with the scale, rotation and position
 * of their transform applied in that order.
 */
#include "engine/physics/collider_2d.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"

namespace pomvel {
namespace {

TEST(Collider2D, FollowsAMovedTurnedAndScaledTransform) {
  Engine engine;
  SceneObject& object = SceneObject::Create();
  object.GetTransform().SetPosition({10, 20, 5});
  object.GetTransform().SetRotation(EulerRotation({0, 0, 90}));
  object.GetTransform().SetScale({2, 1, 1});

  auto& circle = object.Add<CircleCollider2D>();  // Around (10, 22), with a radius of 1.
  // (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 22).
  circle.Offset = {1, 0};
  auto& edge = object.Add<EdgeCollider2D>();  // From (10, 20) up to (10, 26), then left to (7, 26).
  // The repeated point makes a segment without length, which must do no harm.
  edge.Points = {{0, 0}, {3, 0}, {3, 0}, {3, 3}};
  // The scale doesn't widen the edge: (10.9, 22) is 0.9 away and has to miss, though a doubled
  // radius would reach it.
  edge.EdgeRadius = 0.5f;

  const struct {
    Vec2 point;
    bool inCircle, inEdge;
  } cases[] = {{{10.4f, 22}, true, true},  {{10.9f, 22}, true, false},  {{11.1f, 22}, false, false},
               {{10, 19.6f}, false, true}, {{10, 19.4f}, false, false}, {{7, 26.4f}, false, true},
               {{8.5f, 23}, false, false}};
  for (const auto& [point, inCircle, inEdge] : cases) {
    EXPECT_EQ(circle.OverlapPoint(point), inCircle) << ToText(point);
    EXPECT_EQ(edge.OverlapPoint(point), inEdge) << ToText(point);
  }

  circle.SetEnabled(false);
  // The circle's own centre, so only the disabling can explain a miss.
  EXPECT_FALSE(circle.OverlapPoint({10, 22}));
}

}  // namespace
}  // namespace pomvel
