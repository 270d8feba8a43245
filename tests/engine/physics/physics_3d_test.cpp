/*
 * Checks ray casts against box and sphere colliders, first on one collider at a time and then
 * through the scene-wide query. Place poses the object before it adds the collider, so the
 * collider starts out with its final transform. The fixture holds the engine because Place creates
 * its objects without naming one.
 */
#include "engine/physics/physics_3d.h"

#include "engine/scene/engine.h"
#include "tests/support/vectors.h"

namespace pomvel {
namespace {

class Physics3DTest : public testing::Test {
 protected:
  template <class Shape>
  static Shape& Place(Vec3 position, Vec3 scale = Vec3(1), Vec3 degrees = Vec3(0)) {
    SceneObject& object = SceneObject::Create();
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.GetTransform().SetRotation(EulerRotation(degrees));
    return object.Add<Shape>();
  }

  Engine engine_;
};

TEST_F(Physics3DTest, ABoxFollowsItsTransform) {
  // The quarter turn about y swaps the 4 and the 8, so the box spans x from -4 to 4, y from -1 to
  // 1 and z from 8 to 12.
  auto& box = Place<BoxCollider3D>({0, 0, 10}, {4, 2, 8}, {0, 90, 0});
  EXPECT_THAT(box.WorldBounds().Size(), IsNear(Vec3(8, 2, 4)));

  const auto hit = box.Raycast({Vec3(2, 0.5f, 0)}, 100);
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, IsNear(Vec3(2, 0.5f, 8)));
  EXPECT_THAT(hit->normal, IsNear(Vec3(0, 0, -1)));
  // Measured across the face that was hit: (2 + 4) / 8 and (0.5 + 1) / 2.
  EXPECT_THAT(hit->textureCoordinate, IsNear(Vec2(0.75f, 0.75f)));

  EXPECT_FALSE(box.Raycast({Vec3(0)}, 7)) << "too short";
  EXPECT_FALSE(box.Raycast({Vec3(4.1f, 0, 0)}, 100)) << "beside";
  EXPECT_FALSE(box.Raycast({Vec3(0, 0, 10)}, 100)) << "from inside";
  EXPECT_FALSE(box.Raycast({Vec3(0, 0, 20)}, 100)) << "behind";
}

TEST_F(Physics3DTest, ASphereGrowsByItsLargestScale) {
  // The -10 counts by its size and gives a radius of 0.5 * 10 = 5. At x = 3 the ray therefore
  // meets the surface 4 before the centre, at z = 6.
  auto& sphere = Place<SphereCollider3D>({0, 0, 10}, {1, -10, 1});
  const auto hit = sphere.Raycast({Vec3(3, 0, 0)}, 100);
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->distance, 6);
  EXPECT_THAT(hit->normal, IsNear(Vec3(0.6f, 0, -0.8f)));
  EXPECT_THAT(sphere.Raycast({Vec3(0)}, 100)->textureCoordinate, IsNear(Vec2(0.5f)));
  // This ray passes the centre at sqrt(32), about 5.7, just outside the radius.
  EXPECT_FALSE(sphere.Raycast({Vec3(4, 4, 0)}, 100));
}

TEST_F(Physics3DTest, ARayFindsTheNearestRunningColliderOfItsLayers) {
  const Ref<Collider3D> far = Place<BoxCollider3D>({0, 0, 9});
  const Ref<Collider3D> near = Place<SphereCollider3D>({0, 0, 3});
  const Ref<Collider3D> middle = Place<BoxCollider3D>({0, 0, 6});
  far->Object().SetLayer(31);
  EXPECT_EQ(Physics3D::Raycast({})->collider, near);
  EXPECT_EQ(Physics3D::Raycast({}, 100, 1 << 31)->collider, far);
  near->SetEnabled(false);
  EXPECT_EQ(Physics3D::Raycast({})->collider, middle);
  middle->Object().DestroyNow();
  engine_.RunFrame(0.1);
  // A query without a mask reaches layer 31 too.
  EXPECT_EQ(Physics3D::Raycast({})->collider, far);
}

TEST_F(Physics3DTest, ARayPassesThroughTriggersUnlessTheSettingIsOn) {
  const Ref<Collider3D> trigger = Place<SphereCollider3D>({0, 0, 3});
  const Ref<Collider3D> solid = Place<BoxCollider3D>({0, 0, 6});
  trigger->IsTrigger = true;
  EXPECT_EQ(Physics3D::Raycast({})->collider, solid);
  Physics3D::SetQueriesHitTriggers(true);
  EXPECT_EQ(Physics3D::Raycast({})->collider, trigger);
}

}  // namespace
}  // namespace pomvel
