/*
 * Exercises the debugging helpers against a small scene and reads back what they draw or log.
 * Gizmos collects drawn lines until Take empties it, and LogCapture collects log lines. Time
 * advances by whole frames, which decides when lines expire and when input and contacts are
 * reported.
 */
#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "kit/core/qn_debug.h"
#include "kit/extras/debug/qn_assert.h"
#include "kit/extras/debug/qn_debug_helper.h"
#include "kit/extras/debug/qn_debug_mesh.h"
#include "kit/extras/debug/qn_finder_helpers.h"
#include "kit/extras/debug/qn_fps.h"
#include "kit/extras/debug/qn_screenshot.h"
#include "kit/extras/debug/qn_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_services.h"
#include "tests/support/vectors.h"

namespace pomvel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::IsEmpty;

class DebugAids : public testing::Test {
 protected:
  // Each call ages the lines by 0.25 seconds, then calls the camera hook by hand and empties the
  // collected gizmos.
  std::vector<Gizmos::Line> DrawnLines() {
    engine.RunFrame(0.25);
    engine.Behaviours(Hook::kCameraRendered).Walk([](SceneBehaviour& one) { one.OnCameraRendered(); });
    return Gizmos::Take();
  }

  std::vector<std::string> LoggedInAStep() {
    engine.RunFrame(Time::kPhysicsStep);
    return std::exchange(log.infos, {});
  }

  LogCapture log;
  Engine engine;
  SceneObject& object = SceneObject::Create("object");
};

TEST_F(DebugAids, LinesNeedACameraAndExpiredOnesGiveUpTheirSlots) {
  const auto colored = [](Color color) { return Field(&Gizmos::Line::color, color); };
  // There is no camera yet, so this line is dropped for good and not kept until one appears.
  QNDebug::DrawLine({}, Vec3(1), colors::kWhite, 9);
  object.Add<Camera>();
  QNDebug::IsDebugVisible = false;
  QNDebug::DrawLine({}, Vec3(1), colors::kWhite, 9);
  QNDebug::IsDebugVisible = true;
  EXPECT_FALSE(object.Find<QNDebugHelper>());

  QNDebug::DrawLine({}, Vec3(1), colors::kRed, 0);
  // Green is drawn at 0.25 and 0.5 seconds and is gone at 0.75; red has expired by the first
  // frame.
  QNDebug::DrawLine({}, Vec3(1), colors::kGreen, 0.6f);
  EXPECT_THAT(DrawnLines(), ElementsAre(colored(colors::kGreen)));
  // Blue takes the slot red left, which is why it comes before green.
  QNDebug::DrawLine({}, Vec3(1), colors::kBlue, 0.3f);
  EXPECT_THAT(DrawnLines(), ElementsAre(colored(colors::kBlue), colored(colors::kGreen)));
  EXPECT_THAT(DrawnLines(), IsEmpty());
}

TEST_F(DebugAids, ShapesBecomeSegments) {
  object.Add<Camera>();
  const Vec3 points[] = {Vec3(0), Vec3(1), Vec3(2)};
  QNDebug::DrawSphere({1, 0, 0}, 2, colors::kRed, 1);
  QNDebug::DrawCube({}, {2, 4, 6}, colors::kRed, 1);
  QNDebug::DrawLines(points, colors::kRed, 1);
  const auto lines = DrawnLines();
  // A sphere is three circles of 32 segments, so entry 8 of each starts a quarter turn in. The
  // cube takes 16 lines instead of 12 because it includes diagonals such as entry 11, across the
  // face at y 2. Three points give two lines.
  ASSERT_EQ(lines.size(), 96 + 16 + 2);
  EXPECT_THAT(lines[8].from, IsNear(Vec3(1, -2, 0)));
  EXPECT_THAT(lines[32 + 8].from, IsNear(Vec3(3, 0, 0)));
  EXPECT_THAT(lines[64 + 8].from, IsNear(Vec3(1, 2, 0)));
  EXPECT_EQ(lines[96 + 11].from, Vec3(1, 2, -3));
  EXPECT_EQ(lines[96 + 11].to, Vec3(-1, 2, 3));
}

TEST_F(DebugAids, AMeshShowsAsManyNormalsAsItHasAndItsBones) {
  object.GetTransform().SetPosition({5, 0, 0});
  auto& skinned = object.Add<SkinnedMeshRenderer>();
  // Two vertices but one normal and no colours: just one line is drawn, from the first vertex, (6,
  // 1, 1) in the world, to 0.02 above it.
  skinned.mesh = std::make_shared<Mesh>(Mesh{.vertices = {Vec3(1), Vec3(2)}, .normals = {Vec3(0, 1, 0)}});
  skinned.bones = {SceneObject::Create("bone", object), nullptr};
  skinned.bones[0]->GetTransform().SetLocalPosition({0, 3, 0});
  auto& view = object.Add<QNDebugMesh>();
  view.ShowNormals = view.ShowVertexColors = true;
  view.OnDrawGizmos();
  EXPECT_THAT(Gizmos::Take(), ElementsAre(Field(&Gizmos::Line::to, IsNear(Vec3(6, 1.02f, 1)))));

  view.ShowNormals = false;
  view.ShowBones = true;
  view.OnDrawGizmos();
  const Gizmos::Line toParent = Gizmos::Take().back();
  EXPECT_EQ(toParent.to - toParent.from, Vec3(0, -3, 0));
}

TEST_F(DebugAids, TheMeterCountsAFrameOnceAndStartsOverAfterThirty) {
  for (int i = 0; i < 30; ++i) {
    engine.RunFrame(0.125);
    QNFps::CalculateFps();
    EXPECT_EQ(QNFps::CalculateFps(), 8);
  }
  // Thirty frames have reset the meter. The next frame alone sets all figures to 4; a leftover 8
  // would show in the maximum.
  EXPECT_EQ(QNFps::MinFps(), 0);
  engine.RunFrame(0.25);
  EXPECT_EQ(QNFps::CalculateFps(), 4);
  EXPECT_EQ(QNFps::MinFps(), 4);
  EXPECT_EQ(QNFps::MaxFps(), 4);
}

TEST_F(DebugAids, EveryScreenshotGetsAFileOfItsOwn) {
  const TestServices services;
  Screen::SetSize(8, 8);
  // Two shots share a frame and the third has the next, yet the numbers run on from 0 to 2.
  for (const int shots : {2, 1}) {
    for (int i = 0; i < shots; ++i) QNScreenshot::TakeAndStoreInPersistantFolder();
    engine.RunFrame(0.1);
  }
  ASSERT_THAT(log.infos, ElementsAre(EndsWith("_0.png"), EndsWith("_1.png"), EndsWith("_2.png")));
  for (const std::string& line : log.infos) {
    EXPECT_THAT(line, testing::ContainsRegex("/screenshot_2023-11-1._..-.._"));
    EXPECT_TRUE(std::filesystem::exists(Replace(line, "capturing screenshot to ", "")));
  }
}

TEST_F(DebugAids, HeldKeysAreNamedOnlyWhenOneGoesDown) {
  object.Add<QNKeyCodeFinderHelper>();
  Input::Post(KeyEvent{KeyCode::B, true});
  EXPECT_THAT(LoggedInAStep(), ElementsAre("B"));
  // B is still held, but without a new key going down nothing is logged.
  EXPECT_THAT(LoggedInAStep(), IsEmpty());
  Input::Post(KeyEvent{KeyCode::A, true});
  EXPECT_THAT(LoggedInAStep(), ElementsAre("A", "B"));
}

TEST_F(DebugAids, ContactsBeginLastAndEnd) {
  object.Add<QNCollisionFinderHelper>();
  object.Add<SphereCollider3D>();
  object.Add<CircleCollider2D>();
  SceneObject& wall = SceneObject::Create("wall");
  wall.Add<BoxCollider3D>();
  wall.Add<CircleCollider2D>().IsTrigger = true;
  EXPECT_THAT(LoggedInAStep(),
              ElementsAre("CollisionBegan wall (BoxCollider3D)", "TriggerEntered2D wall (CircleCollider2D)"));
  // Moving along z parts the 3D colliders, while the 2D ones ignore z and still overlap.
  wall.GetTransform().SetPosition({0, 0, 5});
  EXPECT_THAT(LoggedInAStep(),
              ElementsAre("CollisionEnded wall (BoxCollider3D)", "TriggerStayed2D wall (CircleCollider2D)"));

  object.Add<CharacterController>().Move({0, 0, 100});
  EXPECT_THAT(object.GetTransform().Position(), IsNear(Vec3(0, 0, 4)));
  wall.DestroyNow();
  EXPECT_THAT(LoggedInAStep(), ElementsAre("CharacterHit wall (BoxCollider3D)", "TriggerLeft2D (destroyed)"));
}

TEST_F(DebugAids, TheQueueSelfTestCountsToThirtyEight) {
  std::vector<std::string> expected{"20", "0", "20", "0", "20", "0", "19", "LOOP"};
  for (int i = 1; i <= 38; ++i) expected.push_back(std::to_string(i));
  expected.push_back("DONE");
  object.Add<QNTest>();
  // The whole self test has to finish within one frame. Its exceptions would end up in the log, so
  // that is checked as well.
  EXPECT_EQ(LoggedInAStep(), expected);
  EXPECT_THAT(log.exceptions, IsEmpty());
}

TEST_F(DebugAids, OnlyAFailedAssertIsLogged) {
  QNAssert::Assert(true, "fine");
  QNAssert::Assert(false, "burnt");
  QNAssert::Assert(false);
  EXPECT_THAT(log.errors, ElementsAre("ASSERTION FAILED: burnt", "ASSERTION FAILED"));
}

}  // namespace
}  // namespace pomvel
