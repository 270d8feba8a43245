#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/base/color.h"

namespace pomvel {

/// 0xAARRGGBB with the colour already multiplied by the alpha, so that filtering leaves no fringes.
using Pixel = std::uint32_t;

constexpr Pixel ToPixel(Color32 color) {
  const auto times = [&](Pixel channel) { return (channel * color.a + 127) / 255; };
  return Pixel{color.a} << 24 | times(color.r) << 16 | times(color.g) << 8 | times(color.b);
}

/// Whole texels or pixels, from the top left.
struct TexelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{width} * height; }
  TexelRect Intersection(const TexelRect& other) const;

  bool operator==(const TexelRect&) const = default;
};

/// Rows of pixels from the top down. Copies and crops share their pixels.
class Bitmap {
 public:
  Bitmap() = default;
  /// All transparent.
  Bitmap(int width, int height);
  /// Over pixels that are kept elsewhere, with rows `stride` pixels apart.
  Bitmap(std::shared_ptr<Pixel[]> pixels, int width, int height, int stride)
      : pixels_(std::move(pixels)), width_(width), height_(height), stride_(stride) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }
  TexelRect Whole() const { return {0, 0, width_, height_}; }
  Pixel* Row(int y) const { return pixels_.get() + std::ptrdiff_t{y} * stride_; }

  /// What lies inside both this and `region`.
  Bitmap Crop(const TexelRect& region) const;

 private:
  std::shared_ptr<Pixel[]> pixels_;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
};

}  // namespace pomvel
