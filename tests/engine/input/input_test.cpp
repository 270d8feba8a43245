/*
 * Posts pointer, wheel and key events to Input, runs engine frames, and checks what came of them.
 * Taps and clicked buildings go into a story, in order; pans and zooms show in which world point
 * lies under a pixel. Posted events wait for a frame, so Send() runs one after each. One test puts
 * a layer of widgets in front, which may claim a press before the map gets it.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/input/camera_pan.h"
#include "engine/input/camera_zoom.h"
#include "engine/input/pointer_layer.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "tests/support/vectors.h"

namespace pomvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerEvent::Kind;
using Story = std::vector<std::string>;

// The camera starts above the origin, so this pixel shows (0, 0) at first. At a zoom of 10, the
// 960 pixels of height cover 20 units, hence 48 to a unit.
constexpr Vec2 kMiddle{270, 480};

struct Building final : SceneBehaviour, MouseDownHandler {
  explicit Building(Story& story) : story(story) {}
  void OnMouseDown() override { story.push_back(Object().Name()); }

  Story& story;
};

/// Widgets all over the screen.
struct Widgets final : Referable, PointerLayer {
  explicit Widgets(Claim claim) : claim(claim) { Input::SetPointerLayer(this); }

  bool Covers(Vec2) override { return true; }
  Claim OnPointerDown(const Finger&) override { return claim; }
  void OnPointerMove(const Finger&) override {}
  // A finger that has dragged makes no click.
  void OnPointerUp(const Finger& finger) override { clicks += !finger.IsDrag; }
  bool OnWheel(Vec2, float) override { return claim == Claim::kAll; }

  Claim claim;
  int clicks = 0;
};

/// A map at 48 pixels to a unit, with a building in the middle.
class Map : public testing::Test {
 protected:
  Map() {
    Build("building", 0);
    Input::FingerTap().Connect([this](const Finger&) { story.push_back("tap"); });
    Frames(1);
  }

  void Build(std::string name, float z) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetPosition({0, 0, z});
    object.Add<CircleCollider2D>().Radius = 3;
    object.Add<Building>(story);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60);
  }

  void Send(const InputEvent& event) {
    Input::Post(event);
    Frames(1);
  }

  /// Down in the middle, along the offsets, and up.
  void Stroke(const std::vector<Vec2>& offsets, std::int64_t finger = Finger::kMouse) {
    Send(PointerEvent{kDown, kMiddle, finger});
    for (const Vec2& offset : offsets) Send(PointerEvent{kMove, kMiddle + offset, finger});
    // Lifts where Input now has the pointer; going back to kMiddle would be a further move.
    Send(PointerEvent{kUp, Input::MousePosition(), finger});
  }

  Vec2 WorldAt(Vec2 screen) const { return camera.ScreenToWorldPoint({screen, 0}); }

  // Members are built from top to bottom: the engine must exist before the first scene object, and
  // the camera before the two components on its object.
  Engine engine;
  Camera& camera = SceneObject::Create().Add<Camera>();
  CameraPan& pan = camera.Object().Add<CameraPan>();
  CameraZoom& zoom = camera.Object().Add<CameraZoom>();
  Story story;
};

TEST_F(Map, ATapReachesTheFingerEventAndThenTheNearestCollider) {
  // The smaller z is nearer, so -1 wins over 0 and 1. The object at -2 is nearer still, but
  // without a handler it doesn't hold up the tap.
  Build("near", -1);
  Build("far", 1);
  SceneObject& mute = SceneObject::Create("nearest, but without a handler");
  mute.GetTransform().SetPosition({0, 0, -2});
  mute.Add<CircleCollider2D>();

  Send(PointerEvent{kDown, kMiddle});
  EXPECT_THAT(story, IsEmpty());
  Send(PointerEvent{kUp, kMiddle});
  // A shift of about 7 pixels is still a tap and pans nothing, for a touch as for the mouse.
  Stroke({{5, 5}}, 7);
  EXPECT_THAT(story, ElementsAre("tap", "near", "tap", "near"));
  EXPECT_THAT(WorldAt(kMiddle), IsNear(Vec2(0)));
}

TEST_F(Map, ADragPansAndIsNeverATapEvenWhenItComesBack) {
  // Out by 60 pixels and back: the pan cancels itself out, yet the finger has dragged, so no tap
  // follows.
  Stroke({{60, 0}, {0, 0}});
  // The origin was under the finger at the press and must still be there after 96 pixels. A pan
  // that left out the first 6 would fall short.
  Stroke({{6, 0}, {96, -48}});
  Frames(30);
  EXPECT_THAT(story, IsEmpty());
  EXPECT_THAT(WorldAt(kMiddle + Vec2(96, -48)), IsNear(Vec2(0)));
}

TEST_F(Map, ADragWithinOneFramePansToo) {
  // Down, move and up are all handled in the same frame. The finger moves 48 pixels, or one unit,
  // along both axes, so the middle now shows (-1, -1).
  Input::Post(PointerEvent{kDown, kMiddle});
  Input::Post(PointerEvent{kMove, kMiddle + 48.f});
  Send(PointerEvent{kUp, kMiddle + 48.f});
  Frames(1);
  EXPECT_THAT(WorldAt(kMiddle), IsNear(Vec2(-1)));
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(Map, AFlickGlidesOnUntilSomethingElseMovesTheCamera) {
  // Steps of 20 pixels a frame up to the end, so the finger is still fast when it lifts. The map
  // moves right with it, and x in the middle goes on falling.
  Stroke({{20, 0}, {40, 0}, {60, 0}, {80, 0}, {100, 0}});
  const float letGoAt = WorldAt(kMiddle).x;
  Frames(3);
  EXPECT_LT(WorldAt(kMiddle).x, letGoAt);
  // A position set from outside ends the glide; otherwise the next three frames would carry the
  // camera away from (5, 5).
  camera.GetTransform().SetPosition({5, 5, 0});
  Frames(3);
  EXPECT_THAT(WorldAt(kMiddle), IsNear(Vec2(5)));
}

TEST_F(Map, WhatAWidgetClaimsNeverReachesTheMap) {
  // kAll has to come first, as it leaves the camera alone, while the round with kTap pans and
  // zooms it. The still stroke is the one click. The drag of 48 pixels pans the map by one unit
  // only under kTap, which claims no drags.
  for (const Claim claim : {Claim::kAll, Claim::kTap}) {
    const Widgets widgets(claim);
    Stroke({});
    Stroke({{48, 0}});
    EXPECT_EQ(widgets.clicks, 1);
    EXPECT_THAT(WorldAt(kMiddle), IsNear(Vec2(claim == Claim::kTap ? -1 : 0, 0)));
    Send(WheelEvent{kMiddle, 1});
    EXPECT_EQ(zoom.Zoom == 10, claim == Claim::kAll);
  }
  EXPECT_THAT(story, IsEmpty());
}

TEST_F(Map, TheWheelZoomsAboutThePointerWithinTheRange) {
  zoom.ZoomMin = 4;
  const Vec2 aimedAt = WorldAt({100, 200});
  // Enough wheel to go past ZoomMin, so the size must stop at exactly 4. The 60 frames let the
  // zoom arrive.
  Send(WheelEvent{{100, 200}, 30});
  Frames(60);
  EXPECT_EQ(camera.OrthographicSize(), 4);
  EXPECT_THAT(WorldAt({100, 200}), IsNear(aimedAt));
}

TEST_F(Map, APinchZoomsKeepsTheWorldUnderBothFingersAndTapsNothing) {
  const Vec2 held = WorldAt({200, 400});
  const Vec2 pulled = WorldAt({300, 400});
  Send(PointerEvent{kDown, {200, 400}, 1});
  Send(PointerEvent{kDown, {300, 400}, 2});
  // The distance between the fingers grows from 100 to 200 pixels, which halves the zoom from 10
  // to 5. The point once under 300 has to follow its finger to 400.
  Send(PointerEvent{kMove, {400, 400}, 2});
  Send(PointerEvent{kUp, {400, 400}, 2});
  Send(PointerEvent{kUp, {200, 400}, 1});
  EXPECT_FLOAT_EQ(zoom.Zoom, 5);
  EXPECT_THAT(WorldAt({200, 400}), IsNear(held));
  EXPECT_THAT(WorldAt({400, 400}), IsNear(pulled));
  EXPECT_THAT(story, IsEmpty());
}

TEST_F(Map, KeysGoDownForOneFrameAndBreakingOffReleasesEverything) {
  Send(PointerEvent{kDown, kMiddle});
  Send(KeyEvent{KeyCode::A, true});
  EXPECT_TRUE(Input::WentDown(KeyCode::A) && Input::IsHeld(KeyCode::Mouse0));
  // A second press of a key that is already held is no new press, but the key still drives the
  // axis.
  Send(KeyEvent{KeyCode::A, true});
  EXPECT_FALSE(Input::AnyWentDown());
  EXPECT_EQ(Input::AxisRaw("Horizontal"), -1);

  // Lets go of the key and the finger together, so the release that comes later finds nothing to
  // turn into a tap.
  Send(BreakOffEvent{});
  EXPECT_FALSE(Input::IsAnyHeld());
  Send(PointerEvent{kUp, kMiddle});
  EXPECT_THAT(story, IsEmpty());
}

}  // namespace
}  // namespace pomvel
