/*
 * Builds drawings as lists of layers and derives new ones from them. The factory functions wrap a
 * path and its paint in one layer, while the transforms copy the drawing, change the copy's layers
 * and return it, so a piece can be reused freely. Later layers lie in front, and a pattern goes
 * through each change with the layer that holds it.
 */
#include "tools/baker/ui/art.h"

namespace pomvel::baker::ui {
namespace {

/// Applies a change to every layer, those of patterns included.
void Change(std::vector<Art::Layer>& layers, const auto& change) {
  for (Art::Layer& layer : layers) {
    change(layer);
    Change(layer.pattern, change);
  }
}

// The weights add up to 1 above a floor of 0.25, so black becomes 0.25 and white stays at 1 in
// red. The slightly lower green and blue keep the grey warm.
Colour Grey(Colour colour) {
  const float value = 0.25f + 0.75f * (0.3f * colour.r + 0.55f * colour.g + 0.15f * colour.b);
  return {value, value * 0.98f, value * 0.95f, colour.a};
}

}  // namespace

Art::Art(std::initializer_list<Art> pieces) {
  for (const Art& piece : pieces) *this += piece;
}

Art& Art::operator+=(const Art& front) {
  layers_.insert(layers_.end(), front.layers_.begin(), front.layers_.end());
  return *this;
}

Art Art::At(vec2 centre, float size, float degrees) const {
  const float scale = size / 100;
  Art placed = *this;
  Change(placed.layers_, [&](Layer& layer) {
    // Moves the box centre to the origin first, so that scaling and turning happen about it. At
    // size 50, the point (100, 50) goes to (50, 0), then (25, 0), and unturned ends 25 to the
    // right of the centre.
    layer.path = layer.path.Moved(vec2(-50)).Scaled(vec2(scale)).Rotated(degrees).Moved(centre);
    layer.width *= scale;
  });
  return placed;
}

Art Art::Mirrored(float axis) const {
  Art mirrored = *this;
  Change(mirrored.layers_, [&](Layer& layer) { layer.path = layer.path.Scaled({-1, 1}, {axis, 0}); });
  return mirrored;
}

Art Art::Greyed() const {
  Art greyed = *this;
  Change(greyed.layers_, [](Layer& layer) {
    layer.colour = Grey(layer.colour);
    layer.lowerColour = Grey(layer.lowerColour);
  });
  return greyed;
}

Art Solid(const Shape& shape, Colour colour, const Art& pattern) {
  return Art::Layer{.style = Art::Layer::kSolid, .path = shape, .colour = colour, .pattern = pattern.Layers()};
}

Art Tube(const Shape& line, Colour colour, float width) {
  return Art::Layer{.style = Art::Layer::kTube, .path = line, .colour = colour, .width = width};
}

Art Flat(const Shape& shape, Colour colour, const Art& pattern) {
  return Art::Layer{.style = Art::Layer::kFlat, .path = shape, .colour = colour, .pattern = pattern.Layers()};
}

Art Line(const Shape& line, Colour colour, float width) {
  return Art::Layer{.style = Art::Layer::kLine, .path = line, .colour = colour, .width = width};
}

Art Gradient(const Shape& shape, Colour top, Colour bottom, const Art& pattern) {
  return Art::Layer{
      .style = Art::Layer::kGradient, .path = shape, .colour = top, .lowerColour = bottom, .pattern = pattern.Layers()};
}

Art Soft(const Shape& shape, Colour colour, float blur) {
  return Art::Layer{.style = Art::Layer::kSoft, .path = shape, .colour = colour, .width = blur};
}

Art Shine(const Shape& line, float width) { return Line(line, kWhite.Alpha(0.72f), width); }

Art Sparkle(vec2 centre, float radius, Colour colour) {
  const Path sparkle = Svg("M0 -1 Q0.14 -0.14 1 0 Q0.14 0.14 0 1 Q-0.14 0.14 -1 0 Q-0.14 -0.14 0 -1 Z");
  return Flat(sparkle.Scaled(vec2(radius)).Moved(centre), colour);
}

Art Stripes(Colour colour, float width, float period, float degrees) {
  // Reaches past 70, about half the box diagonal, so that turned bands still fill the corners. A
  // period of 10 gives 8 bands a side and 17 in all, the middle one centred on 50.
  const int eachSide = static_cast<int>(70 / period) + 1;
  const Path first = Rect({50 - width / 2 - eachSide * period, -25}, {width, 150});
  return Flat(Row(first, 2 * eachSide + 1, {period, 0}), colour).Turned(degrees);
}

Path Dots(const std::vector<vec2>& centres, float radius) {
  Path dots;
  for (const vec2 centre : centres) dots = dots + Circle(centre, radius);
  return dots;
}

Path Row(const Shape& shape, int count, vec2 step) {
  Path row;
  for (int i = 0; i < count; ++i) row = row + shape.Moved(step * float(i));
  return row;
}

Path Around(const Shape& shape, int count, vec2 centre) {
  Path ring;
  // Dividing by the count, not one less, keeps the last copy off the first: 4 copies stand at 0,
  // 90, 180 and 270 degrees.
  for (int i = 0; i < count; ++i) ring = ring + shape.Rotated(360.f * i / count, centre);
  return ring;
}

}  // namespace pomvel::baker::ui
