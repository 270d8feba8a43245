#pragma once

#include <initializer_list>
#include <vector>

#include "tools/baker/frame/canvas.h"

namespace pomvel::baker::ui {

/// A path, which may also be written as SVG path data.
struct Shape : Path {
  Shape(Path path) : Path(std::move(path)) {}
  Shape(const char* data) : Path(Svg(data)) {}
};

/// A flat drawing as a value: layers from back to front. It says only what is where. Light, shade and outlines are
/// added in painting, the same for every drawing, which is what makes them one family.
/// An icon is drawn in a box of 100 by 100, and keeps 5 clear of its sides for the contour.
class Art {
 public:
  struct Layer {
    enum Style { kSolid, kTube, kFlat, kLine, kGradient, kSoft } style;
    Path path;
    Colour colour;
    Colour lowerColour;          ///< of a gradient
    float width = 0;             ///< of a tube, a line or a blur
    std::vector<Layer> pattern;  ///< shows only inside the path
  };

  Art() = default;
  Art(Layer layer) : layers_{std::move(layer)} {}
  /// The pieces laid over each other, the first at the back.
  Art(std::initializer_list<Art> pieces);
  Art& operator+=(const Art& front);

  /// With the icon box shrunk or grown to `size`, turned clockwise, and centred on the point.
  Art At(vec2 centre, float size, float degrees = 0) const;
  Art Turned(float degrees) const { return At({50, 50}, 100, degrees); }
  Art Moved(vec2 offset) const { return At(vec2(50) + offset, 100); }
  Art Mirrored(float axis = 50) const;
  /// With its mirror image added.
  Art Paired(float axis = 50) const { return {*this, Mirrored(axis)}; }
  /// Drained of colour, for what cannot be used.
  Art Greyed() const;

  const std::vector<Layer>& Layers() const { return layers_; }

 private:
  std::vector<Layer> layers_;
};

/// A rounded body: outlined, lit from the upper left and shaded at the lower right.
Art Solid(const Shape& shape, Colour colour, const Art& pattern = {});
/// A body that follows a line, like piped icing.
Art Tube(const Shape& line, Colour colour, float width);
Art Flat(const Shape& shape, Colour colour, const Art& pattern = {});
Art Line(const Shape& line, Colour colour, float width);
Art Gradient(const Shape& shape, Colour top, Colour bottom, const Art& pattern = {});
/// Out of focus: a shadow or a glow.
Art Soft(const Shape& shape, Colour colour, float blur);

/// The gleam on something glossy.
Art Shine(const Shape& line, float width = 5);
Art Sparkle(vec2 centre, float radius, Colour colour = kWhite);
/// Parallel bands across the icon box, upright until turned.
Art Stripes(Colour colour, float width, float period, float degrees = 0);
Path Dots(const std::vector<vec2>& centres, float radius);
/// The path `count` times, each copy a `step` further.
Path Row(const Shape& shape, int count, vec2 step);
/// The path `count` times, evenly round a centre.
Path Around(const Shape& shape, int count, vec2 centre = {50, 50});

/// Paints the drawing, with a chocolate contour that reaches this far beyond its solids and tubes.
void PaintArt(Canvas& canvas, const Art& art, float contour);

}  // namespace pomvel::baker::ui
