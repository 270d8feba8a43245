/*
 * Draws small scenes offscreen and compares single pixels, to check the camera's mapping, the
 * placing and order of sprites, the loading of sheets, screen capture and gizmos. The fixture
 * writes a sheet and its picture into a temporary folder and loads the sprites from there. SeenAt
 * maps a world point through the camera, draws a new frame and reads the pixel, so a change to the
 * scene shows in the next call without a RunFrame.
 */
#include "engine/render/frame.h"

#include <gmock/gmock.h>

#include "engine/base/content_folder.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/png.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheets.h"
#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vectors.h"

namespace pomvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kBlack = 0xFF000000;
constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kGreen = 0xFF00FF00;

/// A screen of 200 by 100 pixels, ten to a unit, and a sheet with a red and a green square.
class Drawing : public testing::Test {
 protected:
  // The members are built before this body runs, and in the order of their declaration: the
  // camera's object comes after the engine. The sheet can be loaded only at the end, when the
  // folder is set and both files are written.
  explicit Drawing(bool isEditor = false) : engine({.isEditor = isEditor}) {
    Screen::SetSize(200, 100);
    ContentFolder::Set(content.Path());
    content.Write("sheet.json", R"({"sprites": [
        {"name": "red", "rect": [0, 0, 4, 4], "pivot": [0, 0], "pixelsPerUnit": 2},
        {"name": "green", "rect": [4, 0, 4, 4], "pixelsPerUnit": 2, "border": [1, 2, 0, 1]}]})");
    const Bitmap squares(8, 4);
    // Fills all four rows through the pointer to the first, which relies on the rows lying one
    // after another without gaps.
    for (int i = 0; i < 32; ++i) squares.Row(0)[i] = i % 8 < 4 ? kRed : kGreen;
    SavePng(squares, content.Path() / "sheet.png");
    sprites = SpriteSheets::Load("sheet");
  }

  static SpriteRenderer& Show(Ref<Sprite> sprite, Vec3 position) {
    SpriteRenderer& renderer = SceneObject::Create().Add<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.GetTransform().SetPosition(position);
    return renderer;
  }

  Pixel SeenAt(Vec2 world) const {
    const glm::ivec2 point = camera.WorldToScreenPoint({world, 0});
    // Screen points have y up while rows run downwards, so y = 0 is read from the last row, 99.
    return DrawFrameOffscreen().Row(Screen::Height() - 1 - point.y)[point.x];
  }

  TemporaryFolder content;
  Engine engine;
  Camera& camera = SceneObject::Create().Add<Camera>();
  std::vector<Ref<Sprite>> sprites;
};

TEST_F(Drawing, HasYUpAndAnOrthographicSizeOfHalfTheHeight) {
  camera.GetTransform().SetPosition({3, 4, -10});
  // Five units above the camera is the upper edge, y = 100, and the depth is the distance from z =
  // -10 to 0.
  EXPECT_THAT(camera.WorldToScreenPoint({3, 9, 0}), IsNear(Vec3(100, 100, 10)));
  EXPECT_THAT(camera.ScreenToWorldPoint({0, 0, 0}), IsNear(Vec3(-7, -1, -10)));
  EXPECT_THAT(camera.WorldToViewportPoint({8, 4, 0}), IsNear(Vec3(0.75f, 0.5f, 10)));

  camera.GetTransform().SetRotation(EulerRotation({90, 0, 0}));
  EXPECT_THAT(camera.ScreenPointToRay({0, 0}).direction, IsNear(Vec3(0, -1, 0)));
}

TEST_F(Drawing, PlacesASpriteByItsPivotAndItsTransform) {
  // Four texels at 2 per unit make a square of 2 units, and with its pivot in the corner it covers
  // 1 to 3 on both axes.
  SpriteRenderer& red = Show(sprites[0], {1, 1, 0});
  EXPECT_EQ(SeenAt({2.7f, 2.7f}), kRed);
  EXPECT_EQ(SeenAt({0.5f, 2}), kBlack);
  // The flip mirrors about the pivot and not about the middle, so the square now covers x from -1
  // to 1.
  red.FlipX = true;
  EXPECT_EQ(SeenAt({0.5f, 2}), kRed);
  // Turning the flipped square about its pivot at (1, 1) brings it to -1 to 1 on both axes.
  red.GetTransform().SetRotation(EulerRotation({0, 0, 90}));
  EXPECT_EQ(SeenAt({0, 0}), kRed);

  // Its middle is far off the screen, but its corner reaches in.
  Show(sprites[1], {-29, 0, 0}).GetTransform().SetScale(Vec3(20));
  // Scaled to 40 units, the square reaches from -49 to -9, and the screen begins at -10.
  EXPECT_EQ(SeenAt({-9.5f, 0}), kGreen);
}

TEST_F(Drawing, OrdersSpritesBySortingOrderThenDepthThenAge) {
  // Both squares cover -1 to 1 on both axes, red from its corner pivot and green from its middle,
  // so the pixel at the origin tells which one is on top.
  SpriteRenderer& red = Show(sprites[0], {-1, -1, 0});
  SpriteRenderer& green = Show(sprites[1], {0, 0, 0});
  EXPECT_EQ(SeenAt({0, 0}), kGreen);
  green.GetTransform().SetPosition({0, 0, 1});
  EXPECT_EQ(SeenAt({0, 0}), kRed);
  green.SortingOrder = 1;
  EXPECT_EQ(SeenAt({0, 0}), kGreen);
  green.Object().SetActive(false);
  EXPECT_EQ(SeenAt({0, 0}), kRed);
  red.Object().DestroyNow();
  EXPECT_EQ(SeenAt({0, 0}), kBlack);
}

TEST_F(Drawing, UnloadsSpriteBySpriteAndLoadsOnlyWhatIsMissing) {
  EXPECT_EQ(sprites[1]->Border(), (SpriteBorder{.left = 1, .bottom = 2, .top = 1}));
  Show(sprites[0], {-1, -1, 0});
  // Unloading one sprite empties the refs to it, and its renderer stays but draws nothing. The
  // other sprite and the texture they share live on, which is why the second load returns the same
  // green sprite.
  SpriteSheets::Unload(sprites[0]);
  EXPECT_FALSE(sprites[0]);
  EXPECT_EQ(SeenAt({0, 0}), kBlack);

  const std::vector<Ref<Sprite>> again = SpriteSheets::Load("sheet");
  EXPECT_EQ(again[0]->Name(), "red");
  EXPECT_EQ(again[1], sprites[1]);
  EXPECT_EQ(again[0]->GetTexture(), sprites[1]->GetTexture());
}

TEST_F(Drawing, ReportsDamagedSheetsAndReadsNoPictureUntilItDraws) {
  const LogCapture log;
  content.Write("short.json", R"({"sprites": [{"name": "red", "rect": [0, 0]}]})");
  EXPECT_TRUE(SpriteSheets::Load("short").empty());
  EXPECT_TRUE(SpriteSheets::Load("absent").empty());
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("short.json"), HasSubstr("absent.json")));

  // The sheet is already loaded here, but its picture has not been read yet, so the damage comes
  // to light at the first draw. RunFrame alone does not draw, and the second draw does not log the
  // error again.
  content.Write("sheet.png", "no picture");
  Show(sprites[1], {0, 0, 0});
  engine.RunFrame(0.1);
  EXPECT_TRUE(log.exceptions.empty());
  EXPECT_EQ(SeenAt({0, 0}), kBlack);
  EXPECT_EQ(SeenAt({0, 0}), kBlack);
  EXPECT_THAT(log.exceptions, ElementsAre(HasSubstr("sheet.png")));
}

TEST_F(Drawing, CapturesTheFrameAsItEnds) {
  // The capture is only a request: the file is written by the RunFrame below, so it shows the
  // sprite that is added after the request.
  Screen::Capture(content.Path() / "shot.png");
  Show(sprites[1], {0, 0, 0});
  engine.RunFrame(0.1);
  EXPECT_EQ(LoadPng(content.Path() / "shot.png").Row(50)[100], kGreen);
}

// The two hooks draw lines at right angles, so a pixel on one arm, away from the middle, tells
// which hook has drawn.
struct Cross final : SceneBehaviour {
  void OnCameraRendered() override { Gizmos::DrawLine({-4, 0, 0}, {4, 0, 0}); }
  void OnDrawGizmos() override { Gizmos::DrawLine({0, -4, 0}, {0, 4, 0}); }
};

struct DrawingInTheEditor : Drawing {
  DrawingInTheEditor() : Drawing(true) {}
};

TEST_F(Drawing, ShowsImmediateLinesButNoGizmos) {
  SceneObject::Create().Add<Cross>();
  engine.RunFrame(0.1);
  EXPECT_NE(SeenAt({2, 0}), kBlack);
  EXPECT_EQ(SeenAt({0, 2}), kBlack);
}

TEST_F(DrawingInTheEditor, ShowsGizmos) {
  SceneObject::Create().Add<Cross>();
  engine.RunFrame(0.1);
  EXPECT_NE(SeenAt({0, 2}), kBlack);
}

}  // namespace
}  // namespace pomvel
