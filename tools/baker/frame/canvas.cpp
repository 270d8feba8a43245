/*
 * Draws on an image through a Cairo context that writes straight into the image's texels, so the
 * image must outlive the canvas and its memory must stay in place. A shape is traced as a path,
 * given a brush as its source, then filled or stroked. The methods that take a drawing run it in a
 * changed state, or on a layer of its own, and put the old state back afterwards. Blurred even
 * swaps the context, so a drawing must go through the canvas and not keep a context.
 */
#include "tools/baker/frame/canvas.h"

#include <cairo.h>

#include <cmath>
#include <utility>

namespace pomvel::baker {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Cairo's view of the image's own memory. It has no read-only kind.
Surface SurfaceOf(const Image& image) {
  // Casting const away holds as long as a const image serves only as a source, as in Draw.
  auto* texels = reinterpret_cast<unsigned char*>(const_cast<Image::Texel*>(&image.At(0, 0)));
  const ivec2 size = image.Size();
  // The row length leaves no room for padding: texels take four bytes and rows follow each other
  // directly.
  return {cairo_image_surface_create_for_data(texels, CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4),
          cairo_surface_destroy};
}

std::shared_ptr<cairo_t> Open(Image& image) {
  // The context takes its own reference to the surface, so the temporary handle may go at the end
  // of this line.
  std::shared_ptr<cairo_t> cairo(cairo_create(SurfaceOf(image).get()), cairo_destroy);
  cairo_set_line_cap(cairo.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
  return cairo;
}

}  // namespace

Canvas::Canvas(Image& target) : target_(target), cairo_(Open(target)) {}

void Canvas::Trace(const Path& path) {
  cairo_t* cairo = cairo_.get();
  cairo_new_path(cairo);
  for (const auto& [kind, to, control1, control2] : path.Steps()) {
    switch (kind) {
      case Path::Step::kMove: cairo_move_to(cairo, to.x, to.y); break;
      case Path::Step::kLine: cairo_line_to(cairo, to.x, to.y); break;
      case Path::Step::kCurve: cairo_curve_to(cairo, control1.x, control1.y, control2.x, control2.y, to.x, to.y); break;
      case Path::Step::kClose: cairo_close_path(cairo); break;
    }
  }
}

void Canvas::Use(const Brush& brush) {
  const auto& [colours, from, to, radius] = brush;
  if (colours.size() == 1)
    return cairo_set_source_rgba(cairo_.get(), colours[0].r, colours[0].g, colours[0].b, colours[0].a);
  cairo_pattern_t* gradient = radius > 0 ? cairo_pattern_create_radial(from.x, from.y, 0, to.x, to.y, radius)
                                         : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  for (size_t i = 0; i < colours.size(); ++i) {
    const auto [r, g, b, a] = colours[i];
    // Three colours stand at 0, 0.5 and 1. A single colour has returned above, which keeps the
    // divisor from being zero.
    cairo_pattern_add_color_stop_rgba(gradient, double(i) / (colours.size() - 1), r, g, b, a);
  }
  cairo_set_source(cairo_.get(), gradient);
  // The context holds its own reference to the gradient by now; this gives up ours.
  cairo_pattern_destroy(gradient);
}

void Canvas::Fill(const Path& path, const Brush& brush) {
  Trace(path);
  Use(brush);
  cairo_fill(cairo_.get());
}

void Canvas::Stroke(const Path& path, const Brush& brush, float width) {
  Trace(path);
  Use(brush);
  cairo_set_line_width(cairo_.get(), width);
  cairo_stroke(cairo_.get());
}

void Canvas::Erase(const Path& path) {
  Scoped([&] {
    // CLEAR empties what the shape covers whatever the source is, so the white below has no effect
    // on the result.
    cairo_set_operator(cairo_.get(), CAIRO_OPERATOR_CLEAR);
    Fill(path, kWhite);
  });
}

void Canvas::Draw(const Image& image, vec2 corner) {
  Scoped([&] {
    // The source points into the image's memory. Leaving Scoped restores the earlier source, so
    // the context doesn't hold on to an image that may soon be gone.
    cairo_set_source_surface(cairo_.get(), SurfaceOf(image).get(), corner.x, corner.y);
    cairo_paint(cairo_.get());
  });
}

void Canvas::Text(const std::string& text, vec2 centre, float height, const Brush& brush) {
  cairo_t* cairo = cairo_.get();
  cairo_select_font_face(cairo, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo, height);
  cairo_text_extents_t ink;
  cairo_text_extents(cairo, text.c_str(), &ink);
  cairo_new_path(cairo);
  // Centres the visible ink, not the advance width. With the centre at 100, a bearing of 2 and a
  // width of 40, the text starts at 78 and its ink spans 80 to 120.
  cairo_move_to(cairo, centre.x - ink.x_bearing - ink.width / 2, centre.y - ink.y_bearing - ink.height / 2);
  cairo_text_path(cairo, text.c_str());
  Use(brush);
  cairo_fill(cairo);
}

void Canvas::Translate(vec2 offset) { cairo_translate(cairo_.get(), offset.x, offset.y); }

void Canvas::Scale(vec2 factor) { cairo_scale(cairo_.get(), factor.x, factor.y); }

// Positive angles turn clockwise, since y points down. Like the other two, this adds to the
// transformation already in force.
void Canvas::Rotate(float degrees) { cairo_rotate(cairo_.get(), glm::radians(degrees)); }

// Saving covers the clip, operator and source as well as the transformation; Clipped, Erase, Draw
// and Atop rely on that.
void Canvas::Scoped(const Drawing& drawing) {
  cairo_save(cairo_.get());
  drawing();
  cairo_restore(cairo_.get());
}

void Canvas::Clipped(const Path& path, const Drawing& drawing) {
  Scoped([&] {
    Trace(path);
    // The new clip is intersected with the one in force, so nested clips can only narrow the area.
    cairo_clip(cairo_.get());
    drawing();
  });
}

void Canvas::Faded(float opacity, const Drawing& drawing) {
  // Pushing a group also saves the state and popping restores it, so transformations made by the
  // drawing end with it.
  cairo_push_group(cairo_.get());
  drawing();
  cairo_pop_group_to_source(cairo_.get());
  cairo_paint_with_alpha(cairo_.get(), opacity);
}

void Canvas::Blurred(float radius, const Drawing& drawing) {
  cairo_matrix_t transform;
  cairo_get_matrix(cairo_.get(), &transform);
  Image layer(target_.Size());
  // Until the old context returns, whatever the drawing does through this canvas lands on the
  // layer. The copied transformation puts it where it would have fallen on the target.
  const auto outer = std::exchange(cairo_, Open(layer));
  cairo_set_matrix(cairo_.get(), &transform);
  drawing();
  // Drops the last reference to the layer's context, so Cairo is done with the texels before they
  // are blurred.
  cairo_ = outer;
  // The radius is in the canvas's units, the blur in texels. The length of the transformed x unit
  // converts it: at a scale of 2, a radius of 3 becomes 6, and rotation changes nothing.
  layer.Blur(radius * std::hypot(transform.xx, transform.yx));
  Scoped([&] {
    // The layer already holds transformed texels, so it is laid over the target one to one. The
    // outer clip and operator still apply to it here.
    cairo_identity_matrix(cairo_.get());
    Draw(layer, {0, 0});
  });
}

void Canvas::Atop(const Drawing& drawing) {
  Scoped([&] {
    cairo_set_operator(cairo_.get(), CAIRO_OPERATOR_ATOP);
    drawing();
  });
}

}  // namespace pomvel::baker
