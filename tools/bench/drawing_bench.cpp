/*
 * Measures how long the software painter takes for a full frame, once with a still camera and once
 * with one that zooms. BusyFrame sets up the scene and an overlay of glyphs before the timing
 * starts, so the loops contain little but DrawFrame.
 */
#include <benchmark/benchmark.h>

#include <deque>

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/render/software/software_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"

namespace pomvel {
namespace {

/// A square that is solid, or holds a disc with a soft edge.
std::shared_ptr<Texture> SquareTexture(int side, bool isSolid) {
  std::vector<Color32> texels;
  for (int i = 0; i < side * side; ++i) {
    const Vec2 share = Vec2(i % side, i / side) / static_cast<float>(side);
    // At a distance d from the centre, alpha is 5 - 10d: it reaches 1 at d = .4 and 0 at .5. On a
    // side of 250 the soft edge is 25 texels wide.
    texels.push_back(Color32::From({share.x, share.y, 0.5f, isSolid ? 1 : 5 - 10 * glm::length(share - 0.5f)}));
  }
  auto texture = std::make_shared<Texture>(side, side);
  texture->Update({0, 0, side, side}, texels);
  return texture;
}

/// A 540x960 frame of a backdrop, 60 different sprites of about 100 pixels, and 300 glyphs.
class BusyFrame {
 public:
  BusyFrame() {
    camera.SetOrthographicSize(20);
    Show(SquareTexture(1024, true), 25, {0, 0, 1});
    // Each sprite gets a texture of its own. Whole-number division gives the row: i = 8 is column
    // 2 of row 1.
    for (int i = 0; i < 60; ++i) Show(SquareTexture(250, false), 60, {i % 6 * 3.5 - 9, i / 6 * 3.9 - 18, 0});
    Screen::Overlays().Connect([glyph = SquareTexture(16, false)](Painter& painter) {
      for (int i = 0; i < 300; ++i) {
        const Vec2 corner{i % 30 * 17, i / 30 * 90};
        painter.Draw(*glyph, {0, 0, 16, 16}, Rect::FromCorners(corner, corner + 16.f), Color::Hex(0x4A2C1A));
      }
    });
  }

  // Declared first, since the camera is created in its scene, and destroyed last.
  Engine engine;
  Camera& camera = SceneObject::Create().Add<Camera>();
  SoftwarePainter painter;

 private:
  void Show(const std::shared_ptr<Texture>& texture, float pixelsPerUnit, Vec3 position) {
    const SpriteLayout layout{.region = texture->Pixels().Whole(), .pixelsPerUnit = pixelsPerUnit};
    SceneObject& object = SceneObject::Create();
    object.GetTransform().SetPosition(position);
    object.Add<SpriteRenderer>().SetSprite(sprites_.emplace_back("sprite", layout, texture));
  }

  // A deque leaves its elements in place as it grows, so references to earlier sprites stay valid.
  std::deque<Sprite> sprites_;
};

void SoftwareFrame(benchmark::State& state) {
  BusyFrame frame;
  for (auto _ : state) DrawFrame(frame.painter);
}
BENCHMARK(SoftwareFrame)->Unit(benchmark::kMillisecond);

/// Nothing that was scaled for one frame fits the next.
void SoftwareFrameWhileZooming(benchmark::State& state) {
  BusyFrame frame;
  int step = 0;
  for (auto _ : state) {
    // The size falls from 20 to 10.25 in steps of .25, then jumps back to 20.
    frame.camera.SetOrthographicSize(20 - static_cast<float>(step++ % 40) / 4);
    DrawFrame(frame.painter);
  }
}
BENCHMARK(SoftwareFrameWhileZooming)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvel
