#pragma once

#include "engine/scene/template.h"
#include "engine/ui/layout.h"

namespace pomvel::ui {

// Template steps that say where a widget lies and how large it is, in canvas units.

/// Points of a rectangle, as anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// A widget that shows nothing itself.
Template Box(std::string name, std::vector<Template> children = {});

/// These fix a size, inside a layout or outside.
Template::Step Size(float width, float height);
Template::Step Width(float width);
Template::Step Height(float height);
/// These bound a size that follows the content.
Template::Step MinWidth(float width);
Template::Step MaxWidth(float width);
Template::Step MinHeight(float height);
Template::Step MaxHeight(float height);
/// Takes a share of the spare room in its row or column.
Template::Step Grow(float share = 1);

// The next three take the widget out of its parent's layout.

/// Puts a point of the widget on the same point of its parent, then moves it by `offset` (y up). Where no size is
/// fixed, it has that of its content.
Template::Step Anchored(Vec2 point, Vec2 offset = {});
/// Covers the parent but for a margin, which may be negative.
Template::Step Stretched(Insets margin = {});
/// Runs along one edge of the parent, as thick as its content unless that is fixed.
Template::Step Docked(Edge edge, Insets margin = {});
/// The point that it turns and scales about. After `Anchored`, also the point that is put on the anchor.
Template::Step Pivot(Vec2 pivot);

// For a widget that has a layout.
Template::Step Padding(Insets padding);
Template::Step Spacing(float spacing);
Template::Step Aligned(Align x, Align y);

}  // namespace pomvel::ui
