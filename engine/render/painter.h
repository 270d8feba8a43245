#pragma once

#include "engine/base/color.h"
#include "engine/base/shapes.h"
#include "engine/render/bitmap.h"

namespace pomvel {

class Texture;

/// A parallelogram on the screen, showing a piece of a texture or a plain colour.
struct Quad {
  /// Where the picture's bottom left corner goes, and from there its bottom edge and its left edge.
  Vec2 origin{0};
  Vec2 across{0};
  Vec2 up{0};
  /// Without one, the quad is filled with the tint.
  const Texture* texture = nullptr;
  /// Filtering never reaches beyond it.
  TexelRect region;
  Color tint = colors::kWhite;
  /// Whether an upright quad's edges go to the nearest whole pixels. That is sharp and fast, and neighbours meet
  /// without a seam; but slow movement shows as steps.
  bool isSnapped = true;
};

/// What a frame is drawn through, back to front, in screen pixels with y up. Scaling is smooth at any ratio.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Starts a frame of the screen's size, without a clip.
  virtual void Begin(Color background) = 0;
  virtual void Draw(const Quad& quad) = 0;
  /// Nothing is drawn outside the clip. `Screen::Area()` lifts it.
  virtual void SetClip(const Rect& clip) = 0;

  void Draw(const Texture& texture, const TexelRect& region, const Rect& place, Color tint = colors::kWhite) {
    Draw({place.Min(), {place.width, 0}, {0, place.height}, &texture, region, tint});
  }
  void Fill(const Rect& place, Color color) {
    Draw({.origin = place.Min(), .across = {place.width, 0}, .up = {0, place.height}, .tint = color});
  }
  void Line(Vec2 from, Vec2 to, Color color, float width = 1.5f) {
    const Vec2 along = Normalized(to - from) * width;
    const Vec2 side{-along.y, along.x};
    Draw({.origin = from - side / 2.f, .across = to - from, .up = side, .tint = color, .isSnapped = false});
  }
};

}  // namespace pomvel
