#pragma once

#include <vector>

#include "engine/render/painter.h"
#include "engine/render/scaled_copies.h"

namespace pomvel {

/// Paints into a bitmap on the processor: for screenshots, and for windows without a graphics card. SDL's own software
/// renderer has no premultiplied blending, places only on whole pixels, and is slow to tint and to turn.
///
/// A snapped quad is scaled once and kept, so a steady frame is little more than copying rows.
class SoftwarePainter final : public Painter {
 public:
  using Painter::Draw;

  void Begin(Color background) override;
  void Draw(const Quad& quad) override;
  void SetClip(const Rect& clip) override;

  /// The next frame paints over it.
  const Bitmap& Picture() const { return picture_; }

 private:
  static constexpr std::int64_t kCopiesBudget = 24 << 20;

  void DrawSnapped(const Quad& quad, const TexelRect& place, Pixel tint);
  void DrawWarped(const Quad& quad, Pixel tint);

  Bitmap picture_;
  TexelRect clip_;
  ScaledCopies copies_{kCopiesBudget};
  std::vector<Pixel> row_;
};

}  // namespace pomvel
