#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/baker/frame/colour.h"
#include "tools/baker/frame/image.h"
#include "tools/baker/frame/path.h"

struct _cairo;

namespace pomvel::baker {

/// What a shape is filled or stroked with: a colour, or a gradient through evenly spaced colours.
struct Brush {
  Brush(Colour colour) : colours{colour} {}
  static Brush Linear(vec2 from, vec2 to, std::vector<Colour> colours) { return {std::move(colours), from, to, 0}; }
  static Brush Radial(vec2 centre, float radius, std::vector<Colour> colours) {
    return {std::move(colours), centre, centre, radius};
  }

  std::vector<Colour> colours;
  vec2 from{0}, to{0};
  float radius = 0;

 private:
  Brush(std::vector<Colour> colours, vec2 from, vec2 to, float radius)
      : colours(std::move(colours)), from(from), to(to), radius(radius) {}
};

/// Antialiased vector drawing on an image. Until it is transformed, a unit is a texel, the origin is the top left
/// corner and y points down. Strokes have round ends and corners.
class Canvas {
 public:
  using Drawing = std::function<void()>;

  explicit Canvas(Image& target);

  /// In texels.
  vec2 Size() const { return target_.Size(); }

  void Fill(const Path& path, const Brush& brush);
  void Stroke(const Path& path, const Brush& brush, float width);
  void Erase(const Path& path);
  void Draw(const Image& image, vec2 corner);
  /// Centred on the point, in the game's bold font.
  void Text(const std::string& text, vec2 centre, float height, const Brush& brush);

  void Translate(vec2 offset);
  void Scale(vec2 factor);
  void Rotate(float degrees);

  /// Draws, then undoes whatever transformation the drawing made.
  void Scoped(const Drawing& drawing);
  void Clipped(const Path& path, const Drawing& drawing);
  /// Draws as one layer, so that overlapping shapes don't show through each other.
  void Faded(float opacity, const Drawing& drawing);
  /// Draws out of focus: soft shadows and glows.
  void Blurred(float radius, const Drawing& drawing);
  /// Draws only over what has been drawn so far, leaving the silhouette as it is.
  void Atop(const Drawing& drawing);

 private:
  void Trace(const Path& path);
  void Use(const Brush& brush);

  Image& target_;
  std::shared_ptr<_cairo> cairo_;
};

}  // namespace pomvel::baker
