/*
 * Drives the UI kit inside a running engine: pointer events and helper calls go in, and logged
 * messages, signals, transforms and drawn pixels are compared with values worked out by hand. The
 * fixture builds a camera and a plane under a root, on a screen of fixed size. Posted input takes
 * effect when a frame runs, so the fixture runs one after each event it posts, and a press and its
 * release fall into separate frames.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/input/input.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/frame.h"
#include "engine/render/plane_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/message_receiver.h"
#include "engine/ui/canvas.h"
#include "kit/core/qn_messenger.h"
#include "kit/extras/ui/qn_clickable.h"
#include "kit/extras/ui/qn_color_picker.h"
#include "kit/extras/ui/qn_texture_variaty.h"
#include "kit/extras/ui/qn_ui_helper.h"
#include "kit/extras/ui/qn_ui_utils.h"
#include "tests/support/log_capture.h"
#include "tests/support/vectors.h"

namespace pomvel {
namespace {

using enum PointerEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// Records the name of a message, and the target's name when the argument is a scene object. The
// pointer form of `any_cast` gives null for other arguments, so a plain `OnClick` doesn't throw.
struct Ear : SceneBehaviour, MessageReceiver {
  bool Handles(std::string_view name) const override { return name.starts_with("OnClick"); }
  void OnMessage(const Message& message) override {
    const auto* target = std::any_cast<Ref<SceneObject>>(&message.argument);
    heard.push_back(std::string(message.name) + (target ? " " + (*target)->Name() : ""));
  }

  std::vector<std::string> heard;
};

/// A screen of 256 by 128 pixels and 20 by 10 units, whose middle 128 by 128 pixels the plane fills.
class KitUI : public testing::Test {
 protected:
  KitUI() {
    Screen::SetSize(256, 128);
    plane.GetTransform().SetPosition({0, 0, 5});
    // At 12.8 pixels to a unit, the plane covers pixels 64 to 192 across and the full height.
    plane.GetTransform().SetLocalScale({10, 10, 1});
  }

  void Point(PointerEvent::Kind kind, Vec2 at, std::int64_t finger = Finger::kMouse) {
    Input::Post(PointerEvent{kind, at, finger});
    engine.RunFrame(0.1);
  }

  void Click(Vec2 at) {
    Point(kDown, at);
    Point(kUp, at);
  }

  QNColorPicker& AddPicker() {
    auto& picker = plane.Add<QNColorPicker>();
    picker.planeForPicker = plane;
    picker.cameraForRayCast = camera;
    return picker;
  }

  // The order matters: the engine must exist before the objects made in it, and the log is built
  // first so that it outlives the engine.
  LogCapture log;
  Engine engine;
  Camera& camera = SceneObject::Create().Add<Camera>();
  SceneObject& root = SceneObject::Create();
  SceneObject& plane = SceneObject::Create("plane", root);
};

TEST_F(KitUI, PinnedObjectsFollowTheScreensSize) {
  QNUIHelper& helper = QNUIHelper::Instance();
  Screen::SetSize(1000, 500);
  helper.Init(camera);
  SceneObject& gone = SceneObject::Create();
  helper.SetPosition(gone.GetTransform(), {}, QNUIHelper::Align::LeftBottom);
  // The view is 10 units high on 500 pixels, so a pixel is 0.02 units. From the corner (10, 5), an
  // offset of (20, -10) pixels leads to (10.4, 4.8).
  helper.SetPosition(plane.GetTransform(), {20, -10}, QNUIHelper::Align::RightTop);
  gone.Destroy();
  engine.RunFrame(0.1);
  // The new camera size moves nothing by itself. It counts once the screen's size changes as well:
  // a pixel is then 20 / 500 = 0.04 units, which gives (10 + 0.8, 10 - 0.4).
  camera.SetOrthographicSize(10);
  helper.UpdatePositions(true);
  EXPECT_THAT(plane.GetTransform().LocalPosition(), IsNear(Vec3(10.4f, 4.8f, 5)));
  Screen::SetSize(500, 500);
  helper.UpdatePositions(true);
  EXPECT_THAT(plane.GetTransform().LocalPosition(), IsNear(Vec3(10.8f, 9.6f, 5)));
}

TEST_F(KitUI, MisusingTheHelperIsLoggedAndMovesNothing) {
  QNUIHelper& helper = QNUIHelper::Instance();
  root.GetTransform().SetRotation(EulerRotation({0, 0, 5}));
  auto& other = root.Add<Camera>();
  other.SetOrthographic(false);
  camera.SetOrthographic(false);
  // This camera is turned with `root` and isn't orthographic either, yet it causes one error,
  // because the rotation is checked first. After two refused calls the helper has no camera, hence
  // the third error.
  helper.Init(other);
  helper.Init(camera);
  helper.SetPosition(plane.GetTransform(), {}, QNUIHelper::Align::LeftTop);
  camera.SetOrthographic(true);
  helper.Init(camera);
  helper.SetPosition(plane.GetTransform(), {}, QNUIHelper::Align::LeftTop);
  helper.UpdatePositions(false);
  EXPECT_THAT(
      log.errors,
      ElementsAre("QNUIHelper: Set your camera rotation to 0!", "QNUIHelper: Set your camera to orthographic!",
                  "Call QNUIHelper.Instance.Init( Camera cam ); first!", "QNUIHelper: Set your HUD rotation to 0!"));
  EXPECT_EQ(plane.GetTransform().LocalPosition(), Vec3(0, 0, 5));
}

TEST_F(KitUI, AWidgetGoesOverAPointOfTheWorld) {
  auto& canvas = SceneObject::Create().Add<ui::Canvas>();
  auto& widget = ui::RectTransform::Of(SceneObject::Create("widget", canvas.Object()));
  widget.SetPivot({0, 0});
  widget.SetSizeDelta(Vec2(20 / ui::Canvas::Scale()));
  engine.RunFrame(0.1);
  // The world point (5, -2.5) is pixel (128 + 64, 64 - 32). The pivot, a corner, goes there;
  // reading back gives the widget's middle, 10 pixels further on both axes.
  QNUIUtils::SetUIPosToWorldPos(camera, {5, -2.5f, 1}, widget);
  EXPECT_THAT(QNUIUtils::GetWorldPosOfUI(camera, widget), IsNear(Vec3(192 + 10, 32 + 10, 0)));
}

TEST_F(KitUI, AClickIsBroadcastAndThenSent) {
  plane.Add<BoxCollider3D>();
  auto& clickable = plane.Add<QNClickable>();
  clickable.targetCamera = camera;
  Click({128, 64});
  EXPECT_THAT(log.errors, ElementsAre("nobody handles the message OnClick"));

  Ear& above = root.Add<Ear>();
  clickable.ClickMessage = "clicked";
  QNMessenger::AddListener<>("clicked", root, [&] { above.heard.push_back("broadcast"); });
  Click({10, 64});
  // A finger and the mouse both press the plane here, but the result is a single click: one
  // broadcast, then one message.
  Point(kDown, {128, 64}, 1);
  Click({128, 64});  // The touch is still there, and no longer new.
  Point(kUp, {128, 64}, 1);
  EXPECT_THAT(above.heard, ElementsAre("broadcast", "OnClick"));

  Ear& elsewhere = camera.Object().Add<Ear>();
  clickable.receiver = camera.Object();
  clickable.includeSendTarget = true;
  Click({128, 64});
  EXPECT_THAT(elsewhere.heard, ElementsAre("OnClickWithTarget plane"));
  EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(KitUI, ThePickerShowsItsPaletteAndReportsWhatIsUnderTheMouse) {
  plane.Add<BoxCollider3D>();
  const auto& renderer = plane.Add<PlaneRenderer>();
  QNColorPicker& picker = AddPicker();
  std::vector<std::string> events;
  picker.onPress.Connect([&](Color) { events.push_back("press"); });
  picker.onMove.Connect(root, [&](Color) { events.push_back("move"); });
  picker.onRelease.Connect([&] { events.push_back("release"); });

  // Palette pixels map one to one onto the screen, so this is column 21, row 62: about a sixth of
  // the way round the hues, which is yellow.
  Click({64.5f + 21, 62.5f});
  EXPECT_EQ(picker.lastPickedColor, (Color{1, 1, 0}));
  picker.onMove.Disconnect(root);
  // A press outside the plane adds no `press`. The move onto an empty part of the palette still
  // updates the last colour, though its listener is gone.
  Point(kDown, {10, 10});
  Point(kMove, {128, 64});
  EXPECT_EQ(picker.lastPickedColor, colors::kClear);
  EXPECT_THAT(events, ElementsAre("move", "press", "release"));

  const PixelTexture& palette = *renderer.SharedMaterial()->mainTexture;
  EXPECT_EQ(palette.GetPixel(0, 62), colors::kRed);
  EXPECT_NEAR(palette.GetPixel(0, 30).g, 1 - 31.f / 63, 1e-6);
  EXPECT_EQ(palette.GetPixel(127, 127), colors::kClear);
  EXPECT_EQ(DrawFrameOffscreen().Row(127 - 62)[64 + 21], 0xFFFFFF00);
}

TEST_F(KitUI, APickerWithoutAUsablePlaneWarnsAndRests) {
  AddPicker().planeForPicker = nullptr;
  AddPicker().onRelease.Connect([] { FAIL(); });
  Click({128, 64});
  EXPECT_THAT(log.warnings, ElementsAre("No transform applied!", "No collider found!", "No renderer found!"));
  EXPECT_THAT(log.exceptions, IsEmpty());
}

TEST_F(KitUI, HugeNumbersNeitherHangNorOverflowThePicker) {
  QNColorPicker& picker = AddPicker();
  picker.resolution = INT_MAX;
  picker.CreateTexture();
  for (const TextureWrap wrap : {TextureWrap::kClamp, TextureWrap::kRepeat}) {
    PixelTexture texture(2, 2);
    texture.wrap = wrap;
    // Start plus width exceeds `INT_MAX`. Clamping puts the whole width onto the last column,
    // which colours 2 pixels; repeating reaches both columns, which colours 4.
    QNColorPicker::drawRect(texture, INT_MAX, 0, INT_MAX, INT_MAX, colors::kRed, false);
    EXPECT_EQ(std::ranges::count(texture.Pixels(), colors::kRed), wrap == TextureWrap::kClamp ? 2 : 4);
  }
}

TEST_F(KitUI, AnAtlasSegmentWrapsAndLeavesTheSharedMaterialAlone) {
  const auto shared = std::make_shared<Material>();
  shared->mainTexture = std::make_shared<PixelTexture>(4, 2);
  shared->mainTexture->SetPixel(1, 1, colors::kGreen);
  shared->mainTexture->Upload();
  shared->mainTextureTiling = {0.25f, 0.5f};
  auto& renderer = plane.Add<PlaneRenderer>();
  renderer.SetSharedMaterial(shared);
  auto& variety = plane.Add<QNTextureVariaty>();
  variety.SetSegment(5, 1);  // Without segments, nothing to divide by.
  variety.SegmentCountX = 4;
  variety.SegmentCountY = 2;
  variety.SegmentX = 5;
  variety.SegmentY = 1;
  // Segment 5 of 4 gives the offset 5 * 0.25 = 1.25, one full turn past 0.25, and is stored as 1.
  // The segment is a single texel, the green one at (1, 1).
  engine.RunFrame(0.1);
  EXPECT_EQ(variety.SegmentX, 1);
  EXPECT_EQ(renderer.OwnMaterial().TextureOffset("_MainTex"), Vec2(1.25f, 0.5f));
  EXPECT_EQ(shared->TextureOffset("_MainTex"), Vec2(0));
  EXPECT_EQ(DrawFrameOffscreen().Row(64)[128], 0xFF00FF00);
}

}  // namespace
}  // namespace pomvel
