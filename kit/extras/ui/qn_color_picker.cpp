/*
 * Paints a square palette texture at start, then turns the mouse position into a colour by casting
 * a ray at the plane and reading the pixel at the hit. A failed check of the plane clears a flag
 * that nothing sets again, and without that flag the frames do nothing. Picking stores whatever
 * was found, but raises the event only for a colour that is not clear, since clear marks a miss.
 */
#include "kit/extras/ui/qn_color_picker.h"

#include <algorithm>
#include <cstdint>

#include "engine/input/input.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/renderer.h"
#include "kit/extras/math/qn_math_helper.h"

namespace pomvel {
namespace {

constexpr int kHueSegments = 6;

// The quotient picks one of the six segments and the remainder the way through it, so `column`
// must be at least 0 and below 6 * `resolution`. With a resolution of 21, column 31 lies in
// segment 1 with f = 10/21, which gives about {0.52, 1, 0}.
Color Hue(int column, int resolution) {
  const float f = static_cast<float>(column % resolution) / static_cast<float>(resolution);
  const float g = 1 - f;
  const Color bySegment[kHueSegments] = {{1, f, 0}, {g, 1, 0}, {0, 1, f}, {0, g, 1}, {f, 0, 1}, {1, 0, g}};
  return bySegment[column / resolution];
}

/// White at height 0, the hue itself at a half, black at 1.
Color Shade(Color hue, float height) {
  const Color darkened = Color::Lerp(hue, colors::kBlack, QNMathHelper::MapIntoRange(height, 0.5f, 1.f, 0.f, 1.f));
  return Color::Lerp(colors::kWhite, darkened, QNMathHelper::MapIntoRange(height, 0.f, 0.5f, 0.f, 1.f));
}

struct PixelRun {
  int first;
  int last;
};

/// A run that covers the same pixels as the given one, but is no longer than the texture.
PixelRun Shortened(int start, int length, int size, TextureWrap wrap) {
  // A repeating run keeps its place but covers at most one full turn. It may still pass the edge,
  // which is left to the texture: start 120 and length 20 in 128 pixels give 120 to 139.
  if (wrap == TextureWrap::kRepeat) return {start % size, start % size + std::min(length, size) - 1};
  const auto inside = [size](std::int64_t at) { return static_cast<int>(std::clamp<std::int64_t>(at, 0, size - 1)); };
  // Both ends are pulled inside, so a run wholly outside shrinks to the nearest edge pixel: start
  // -5 and length 3 give 0 to 0. The sum is made in 64 bits because start plus length could
  // overflow an int.
  return {inside(start), inside(std::int64_t{start} + length - 1)};
}

}  // namespace

void QNColorPicker::CreateTexture() {
  mTexture = std::make_shared<PixelTexture>(textureSize, textureSize);
  // Has to be set before the drawing, because `drawRect` reads it: the lowest row starts at y =
  // -1, which repeating would carry round to the top.
  mTexture->wrap = TextureWrap::kClamp;
  // With 128 pixels the limit is 128 / 6 = 21, where a cell is 128 / 126 = 1 pixel wide; 22 steps
  // would need 132 columns.
  if (resolution > 0 && resolution <= textureSize / kHueSegments) {  // Or else a cell would be less than a pixel.
    const int rows = kHueSegments * resolution;
    const int cell = textureSize / rows;
    for (int row = 0; row < rows; ++row) {
      const float height = static_cast<float>(row) / static_cast<float>(rows);
      for (int column = 0; column < rows; ++column) {
        drawRect(*mTexture, cell * column, cell * row - 1, cell, cell, Shade(Hue(column, resolution), height), false);
      }
    }
  }
  mTexture->Upload();
}

Color QNColorPicker::GetColor() const {
  const auto hit = Physics3D::Raycast(cameraForRayCast->ScreenPointToRay(Input::MousePosition()));
  if (!hit || !mTexture || !planeForPicker || hit->collider != planeForPicker->Find<Collider3D>())
    return colors::kClear;
  // Scales by the field and not by the texture's own width, so `textureSize` must stay what it was
  // when the texture was made.
  const Vec2 pixel = hit->textureCoordinate * static_cast<float>(textureSize);
  return mTexture->GetPixel(Truncate(pixel.x), Truncate(pixel.y));
}

void QNColorPicker::drawRect(PixelTexture& tex, int xpos, int ypos, int width, int height, Color color,
                             bool /*apply*/) {
  if (width <= 0 || height <= 0) return;
  const PixelRun columns = Shortened(xpos, width, tex.Width(), tex.wrap);
  const PixelRun rows = Shortened(ypos, height, tex.Height(), tex.wrap);
  for (int x = columns.first; x <= columns.last; ++x) {
    for (int y = rows.first; y <= rows.last; ++y) tex.SetPixel(x, y, color);
  }
}

void QNColorPicker::OnStart() {
  if (!planeForPicker) return Reject("No transform applied!");
  // Goes on, unlike the other two checks, so that a missing renderer is reported as well.
  if (!planeForPicker->Find<Collider3D>()) Reject("No collider found!");
  const Ref<Renderer> renderer = planeForPicker->Find<Renderer>();
  if (!renderer) return Reject("No renderer found!");
  if (mHasUsableTransform) CreateTexture();
  renderer->OwnMaterial().mainTexture = mTexture;
}

void QNColorPicker::OnFrame() {
  if (!mHasUsableTransform) return;
  // Asking for listeners first saves a ray cast in each frame of a drag. A press is picked
  // regardless, to keep `lastPickedColor` up to date.
  if (Input::IsHeld(KeyCode::Mouse0) && onMove.HasListeners()) Pick(onMove);
  if (Input::WentDown(KeyCode::Mouse0)) Pick(onPress);
  if (Input::WentUp(KeyCode::Mouse0)) onRelease.Emit();
}

void QNColorPicker::Reject(std::string_view warning) {
  Log::Warning(warning);
  mHasUsableTransform = false;
}

void QNColorPicker::Pick(EventColorPicker& event) {
  lastPickedColor = GetColor();
  if (lastPickedColor != colors::kClear) event.Emit(lastPickedColor);
}

}  // namespace pomvel
