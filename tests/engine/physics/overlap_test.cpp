/*
 * Sets colliders slightly nearer and slightly farther than the distance at which they touch, to
 * show that the turned shapes decide. The distances rest on default boxes of side 1 and spheres of
 * radius 0.5. The last test moves a character until a sphere stops it.
 */
#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/engine.h"
#include "tests/support/vectors.h"

namespace pomvel {
namespace {

template <class Shape>
Shape& Place(Vec3 position, Vec3 degrees = Vec3(0)) {
  SceneObject& object = SceneObject::Create();
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetRotation(EulerRotation(degrees));
  return object.Add<Shape>();
}

TEST(Overlap, GoesByTheShapesAndNotByTheirBounds) {
  const Engine engine;
  // Turned by 45 degrees, the box reaches 0.707 along x, so it meets an upright one up to 1.207.
  const auto& box = Place<BoxCollider3D>({}, {0, 0, 45});
  EXPECT_TRUE(box.Overlaps(Place<BoxCollider3D>({1.2f, 0, 0})));
  // The bounds overlap here, but along the diagonal the centres are 1.27 apart and the boxes reach
  // only 0.5 + 0.707.
  EXPECT_FALSE(box.Overlaps(Place<BoxCollider3D>({0.9f, 0.9f, 0})));
  // Edge to edge, where no face of either box lies between them.
  EXPECT_TRUE(box.Overlaps(Place<BoxCollider3D>({1.4f, 0, 0}, {0, 45, 0})));
  // Two edges at 0.707 each meet up to 1.414.
  EXPECT_FALSE(box.Overlaps(Place<BoxCollider3D>({1.43f, 0, 0}, {0, 45, 0})));
  // The sphere faces a flat side: 0.99 apart is within 0.5 + 0.5, and 1.02 below is not.
  EXPECT_TRUE(box.Overlaps(Place<SphereCollider3D>({0.7f, 0.7f, 0})));
  EXPECT_FALSE(box.Overlaps(Place<SphereCollider3D>({0.72f, 0.72f, 0})));
  EXPECT_FALSE(Place<SphereCollider3D>({}).Overlaps(Place<SphereCollider3D>({0.72f, 0.72f, 0})));
}

TEST(Overlap, EdgesWithoutWidthMeetWhereTheyCross) {
  const Engine engine;
  auto& level = Place<EdgeCollider2D>({});
  auto& upright = Place<EdgeCollider2D>({}, {0, 0, 90});
  level.Points = upright.Points = {{-1, 0}, {1, 0}};
  EXPECT_TRUE(level.Overlaps(upright));
  // The lower end is now 0.1 above the level edge.
  upright.GetTransform().SetPosition({0, 1.1f, 0});
  EXPECT_FALSE(level.Overlaps(upright));
}

TEST(CharacterController, RollsAlongAFloorAndThroughTriggersUpToAWall) {
  const Engine engine;
  // The top lies at -0.5, where the character touches it.
  Place<BoxCollider3D>({0, -1, 0}).size = {100, 1, 100};
  Place<BoxCollider3D>({3, 0, 0}).IsTrigger = true;
  Place<SphereCollider3D>({8, 0.6f, 0});
  auto& character = Place<CharacterController>({});
  character.Move({20, 0, 0});
  // The centres touch at a distance of 1 and differ by 0.6 in height, which leaves 0.8 along x: 8
  // - 0.8 = 7.2.
  EXPECT_NEAR(character.GetTransform().Position().x, 7.2f, 1e-3f);
}

}  // namespace
}  // namespace pomvel
