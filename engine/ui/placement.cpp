/*
 * Makes template steps that change a widget's rectangle, sizing or layout. Making a step only
 * captures its values; the change happens when the step is run on an object. Steps about size or
 * anchors go through Reshape, which reads the current sizing and writes it back changed, so
 * several steps on one widget add up. Order matters: where two set the same field the later one
 * wins, and Pivot works from the anchors, size and position set before it.
 */
#include "engine/ui/placement.h"

namespace pomvel::ui {
namespace {

// The change must edit the sizing it is handed: a sizing set directly on the rectangle would be
// overwritten by the copy written back here.
Template::Step Reshape(std::function<void(RectTransform&, Sizing&)> change) {
  return [change](SceneObject& object) {
    RectTransform& rect = RectTransform::Of(object);
    Sizing sizing = rect.GetSizing();
    change(rect, sizing);
    rect.SetSizing(sizing);
  };
}

// Equal bounds hold the length when a layout clamps the item, and the size delta carries it where
// the anchors coincide. Axis 0 is x and 1 is y.
void Fix(RectTransform& rect, Sizing& sizing, int axis, float length) {
  Vec2 size = rect.SizeDelta();
  size[axis] = sizing.min[axis] = sizing.max[axis] = length;
  rect.SetSizeDelta(size);
}

/// Hangs a widget from anchors. Along an axis where they lie apart it spans them; elsewhere it fits its content.
Template::Step Hang(Vec2 min, Vec2 max, Vec2 pivot, Insets margin, Vec2 offset) {
  return Reshape([=](RectTransform& rect, Sizing& sizing) {
    // Decided for each axis: docking to the left has anchors (0, 0) and (0, 1), so it spans y and
    // fits its content in x.
    const glm::bvec2 isSpanning = glm::notEqual(min, max);
    sizing.isFloating = true;
    sizing.fitsWidth = !isSpanning.x;
    sizing.fitsHeight = !isSpanning.y;
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    // Along a spanned axis the size delta is relative to the distance of the anchors, so margins
    // of 10 and 10 give -20. The other axis keeps what an earlier step fixed.
    rect.SetSizeDelta(glm::mix(rect.SizeDelta(), -margin.Sum(), isSpanning));
    // The pivot weighs the two margins: at 0 the widget moves in by the left one, at 1 back by the
    // right one. With 30 left, 10 right and a pivot of 0.5 it moves by 10, which is where the
    // middle of the remaining span lies.
    rect.SetAnchoredPosition(offset +
                             glm::mix(Vec2(margin.left, margin.bottom), -Vec2(margin.right, margin.top), pivot));
  });
}

}  // namespace

Template Box(std::string name, std::vector<Template> children) {
  return Template(std::move(name), std::move(children)) | With<RectTransform>();
}

Template::Step Size(float width, float height) {
  return Reshape([=](RectTransform& rect, Sizing& sizing) {
    Fix(rect, sizing, 0, width);
    Fix(rect, sizing, 1, height);
  });
}

Template::Step Width(float width) {
  return Reshape([=](RectTransform& rect, Sizing& sizing) { Fix(rect, sizing, 0, width); });
}

Template::Step Height(float height) {
  return Reshape([=](RectTransform& rect, Sizing& sizing) { Fix(rect, sizing, 1, height); });
}

Template::Step MinWidth(float width) {
  return Reshape([=](RectTransform&, Sizing& sizing) { sizing.min.x = width; });
}

Template::Step MaxWidth(float width) {
  return Reshape([=](RectTransform&, Sizing& sizing) { sizing.max.x = width; });
}

Template::Step MinHeight(float height) {
  return Reshape([=](RectTransform&, Sizing& sizing) { sizing.min.y = height; });
}

Template::Step MaxHeight(float height) {
  return Reshape([=](RectTransform&, Sizing& sizing) { sizing.max.y = height; });
}

Template::Step Grow(float share) {
  return Reshape([=](RectTransform&, Sizing& sizing) { sizing.grow = share; });
}

Template::Step Anchored(Vec2 point, Vec2 offset) { return Hang(point, point, point, {}, offset); }

Template::Step Stretched(Insets margin) { return Hang({0, 0}, {1, 1}, anchor::kCenter, margin, {}); }

Template::Step Docked(Edge edge, Insets margin) {
  using namespace anchor;
  // Each pivot lies on the docked edge, so a widget that gets thicker grows into the parent.
  switch (edge) {
    case Edge::kLeft: return Hang(kBottomLeft, kTopLeft, kLeft, margin, {});
    case Edge::kRight: return Hang(kBottomRight, kTopRight, kRight, margin, {});
    case Edge::kTop: return Hang(kTopLeft, kTopRight, kTop, margin, {});
    default: return Hang(kBottomLeft, kBottomRight, kBottom, margin, {});
  }
}

Template::Step Pivot(Vec2 pivot) {
  return Reshape([=](RectTransform& rect, Sizing&) {
    // A widget that spans its anchors keeps its margins.
    const Vec2 spanned = glm::sign(rect.AnchorMax() - rect.AnchorMin());
    // Must be worked out before the pivot changes. With margins of 10 the size delta is -20, so
    // going from pivot 0.5 to 0 moves the position by 10, the left margin again. Where the anchors
    // coincide the sign is 0 and the position stays.
    const Vec2 position = rect.AnchoredPosition() + (pivot - rect.Pivot()) * rect.SizeDelta() * spanned;
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
  });
}

Template::Step Padding(Insets padding) {
  return Set<Layout>([=](Layout& layout) { layout.Padding = padding; });
}

Template::Step Spacing(float spacing) {
  return Set<Layout>([=](Layout& layout) { layout.Spacing = spacing; });
}

// Replaces both alignments, also those that rows and columns choose for themselves.
Template::Step Aligned(Align x, Align y) {
  return Set<Layout>([=](Layout& layout) {
    layout.AlignX = x;
    layout.AlignY = y;
  });
}

}  // namespace pomvel::ui
