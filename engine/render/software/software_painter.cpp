/*
 * Paints quads into a bitmap in memory, row by row. Begin resets the clip, sizes the bitmap and
 * fills the background, so it comes first in each frame. A quad with a snapped place is then
 * filled flat or blended from a scaled copy, while the others go through a Warp. Both paths cut
 * their work to the clip first.
 */
#include "engine/render/software/software_painter.h"

#include <algorithm>

#include "engine/render/pixel_grid.h"
#include "engine/render/screen.h"
#include "engine/render/software/blend.h"
#include "engine/render/software/stretch.h"
#include "engine/render/software/warp.h"

namespace pomvel {
namespace {

/// A large quad that is mostly out of sight would cost more to scale whole than to scale its visible part each frame.
bool IsWorthKeeping(const TexelRect& place, const TexelRect& visible) {
  // Up to 65,536 pixels, a quad is kept however little of it shows. Above that, at least half must
  // show: 400 by 300 is kept with 200 full columns in sight, but not with 199.
  constexpr std::int64_t kSmallArea = 256 * 256;
  return place.Area() <= std::max(kSmallArea, 2 * visible.Area());
}

}  // namespace

void SoftwarePainter::Begin(Color background) {
  clip_ = {0, 0, Screen::Width(), Screen::Height()};
  if (picture_.Whole() != clip_) {
    picture_ = Bitmap(clip_.width, clip_.height);
    // Windows are cut to the clip, which stays within the picture, so one picture's width has room
    // for each scratch row.
    row_.resize(clip_.width);
  }
  copies_.NextFrame();
  Fill(Screen::Area(), background.WithAlpha(1));
}

void SoftwarePainter::SetClip(const Rect& clip) {
  clip_ = SnapToPixels(clip, picture_.Height()).Intersection(picture_.Whole());
}

void SoftwarePainter::Draw(const Quad& quad) {
  if (!IsDrawable(quad)) return;
  const Pixel tint = ToPixel(Color32::From(quad.tint));
  if (const std::optional<TexelRect> place = SnappedPlace(quad, picture_.Height())) {
    DrawSnapped(quad, *place, tint);
  } else {
    DrawWarped(quad, tint);
  }
}

void SoftwarePainter::DrawSnapped(const Quad& quad, const TexelRect& place, Pixel tint) {
  const TexelRect window = place.Intersection(clip_);
  if (window.IsEmpty()) return;
  const auto target = [&](int y) { return picture_.Row(window.y + y) + window.x; };

  if (!quad.texture) {
    for (int y = 0; y < window.height; ++y) BlendColor(target(y), window.width, tint);
  } else if (IsWorthKeeping(place, window)) {
    // The copy is as large as the whole place, so the crop is relative to it: a place at x -10
    // with its window at 0 starts at column 10.
    const Bitmap source = copies_.Sized(*quad.texture, quad.region, place.width, place.height)
                              .Crop({window.x - place.x, window.y - place.y, window.width, window.height});
    for (int y = 0; y < source.Height(); ++y) BlendRow(target(y), source.Row(y), source.Width(), tint);
  } else {
    const Bitmap source = copies_.Reduced(*quad.texture, quad.region, place.width, place.height);
    if (source.Whole().IsEmpty()) return;
    Stretch stretch(source, place, window);
    for (int y = 0; y < window.height; ++y) {
      stretch.FillRow(window.y + y, row_.data());
      BlendRow(target(y), row_.data(), window.width, tint);
    }
  }
}

void SoftwarePainter::DrawWarped(const Quad& quad, Pixel tint) {
  const int width = LengthInPixels(quad.across);
  const int height = LengthInPixels(quad.up);
  const Vec2 yDown{1, -1};
  // Quads have y up, the picture has y down. In a picture 600 high, origin (10, 20) and up (0, 50)
  // give the corner (10, 530).
  const Vec2 topLeft = (quad.origin + quad.up) * yDown + Vec2(0, picture_.Height());
  const Warp warp(
      quad.texture ? copies_.Reduced(*quad.texture, quad.region, width, height) : Bitmap(nullptr, width, height, 0),
      topLeft, quad.across * yDown, -quad.up * yDown);

  const TexelRect window = warp.Bounds().Intersection(clip_);
  for (int y = window.y; y < window.y + window.height; ++y) {
    const Warp::Run run = warp.RunOf(y, window);
    warp.FillRow(y, run, row_.data());
    BlendRow(picture_.Row(y) + run.start, row_.data(), run.length, tint);
  }
}

}  // namespace pomvel
