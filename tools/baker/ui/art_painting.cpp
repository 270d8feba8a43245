/*
 * Paints a drawing's layers from back to front and adds the light and outlines that the layers
 * leave out. The contours of the solids and tubes go down first, so that no piece's contour
 * crosses another piece. Each style then has its own strokes and fills, and patterns run through
 * the same painting, clipped to their layer.
 */
#include <limits>

#include "tools/baker/ui/art.h"

namespace pomvel::baker::ui {
namespace {

using Layer = Art::Layer;

/// The line round each body, as a share of the contour round the whole drawing.
constexpr float kOutlineShare = 0.48f;

struct Bounds {
  vec2 low{std::numeric_limits<float>::max()};
  vec2 high{std::numeric_limits<float>::lowest()};

  // Looks only at where steps end, so a curve that bulges past its end points is not counted.
  explicit Bounds(const Path& path) {
    for (const Path::Step& step : path.Steps()) {
      low = glm::min(low, step.to);
      high = glm::max(high, step.to);
    }
  }
  float Thickness() const { return std::min(high.x - low.x, high.y - low.y); }
};

class Painter {
 public:
  Painter(Canvas& canvas, float contour) : canvas_(canvas), contour_(contour) {}

  void PaintContour(const std::vector<Layer>& layers) {
    for (const Layer& layer : layers) {
      // Relies on kSolid and kTube standing first in the enum.
      if (layer.style > Layer::kTube) continue;
      // A stroke straddles its path, so twice the contour leaves one contour's width outside.
      canvas_.Stroke(layer.path, kChocolate, layer.width + 2 * contour_);
    }
  }

  void PaintLayers(const std::vector<Layer>& layers) {
    for (const Layer& layer : layers) {
      switch (layer.style) {
        case Layer::kSolid: PaintSolid(layer); break;
        case Layer::kTube: PaintTube(layer); break;
        case Layer::kFlat: Fill(layer, layer.colour); break;
        case Layer::kLine: canvas_.Stroke(layer.path, layer.colour, layer.width); break;
        case Layer::kGradient: Fill(layer, TopToBottom(layer.path, layer.colour, layer.lowerColour)); break;
        case Layer::kSoft: canvas_.Blurred(layer.width, [&] { Fill(layer, layer.colour); }); break;
      }
    }
  }

 private:
  static Brush TopToBottom(const Path& path, Colour top, Colour bottom) {
    const Bounds bounds(path);
    return Brush::Linear({0, bounds.low.y}, {0, bounds.high.y}, {top, bottom});
  }

  void Fill(const Layer& layer, const Brush& brush) {
    canvas_.Fill(layer.path, brush);
    if (!layer.pattern.empty()) canvas_.Clipped(layer.path, [&] { PaintLayers(layer.pattern); });
  }

  void PaintOutline(const Layer& layer) {
    canvas_.Stroke(layer.path, layer.colour.Darker(0.35f).Mix(kChocolate, 0.55f),
                   layer.width + 2 * kOutlineShare * contour_);
  }

  /// Tints the crescent of the shape that a copy of it, moved by the offset, leaves uncovered.
  void PaintRim(const Path& path, vec2 offset, Colour colour, float opacity) {
    // The erase belongs inside the faded group: it is there to remove tint, not the body below.
    canvas_.Clipped(path, [&] {
      canvas_.Faded(opacity, [&] {
        canvas_.Fill(path, colour);
        canvas_.Erase(path.Moved(offset));
      });
    });
  }

  void PaintSolid(const Layer& layer) {
    PaintOutline(layer);
    Fill(layer, TopToBottom(layer.path, layer.colour.Lighter(0.16f), layer.colour));
    // With a contour of 4, a shape 40 thick gets 5.2, while one 100 thick is held at 8 instead of
    // 13.
    const float depth = std::min(0.13f * Bounds(layer.path).Thickness(), 2 * contour_);
    // The copy moves up and left, which leaves the shade at the lower right; the white rim after
    // it goes the other way.
    PaintRim(layer.path, depth * vec2(-0.75f, -0.9f), layer.colour.Darker(0.75f), 0.24f);
    PaintRim(layer.path, depth * vec2(0.28f, 0.38f), kWhite, 0.35f);
  }

  void PaintTube(const Layer& layer) {
    const vec2 towardsLight = layer.width * vec2(-0.06f, -0.08f);
    PaintOutline(layer);
    canvas_.Stroke(layer.path, layer.colour.Darker(0.17f), layer.width);
    // At width 10 this stroke is 8 wide and shifts by 1, so it meets the upper left edge and
    // leaves the darker one showing at the lower right.
    canvas_.Stroke(layer.path.Moved(towardsLight), layer.colour, 0.8f * layer.width);
    canvas_.Stroke(layer.path.Moved(2.4f * towardsLight), layer.colour.Lighter(0.35f), 0.22f * layer.width);
  }

  Canvas& canvas_;
  float contour_;
};

}  // namespace

void PaintArt(Canvas& canvas, const Art& art, float contour) {
  Painter painter(canvas, contour);
  painter.PaintContour(art.Layers());
  painter.PaintLayers(art.Layers());
}

}  // namespace pomvel::baker::ui
