#include "engine/render/pixel_texture.h"

#include <algorithm>

#include "engine/base/errors.h"

namespace pomvel {

PixelTexture::PixelTexture(int width, int height, std::string name)
    : name_(std::move(name)), width_(width), height_(height) {
  constexpr int kLongestSide = 16384;
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw ArgumentOutOfRangeError("texture size");
  }
  pixels_.assign(width * height, colors::kClear);
}

int PixelTexture::IndexOf(int x, int y) const {
  const auto inside = [this](int position, int size) {
    return wrap == TextureWrap::kClamp ? std::clamp(position, 0, size - 1) : (position % size + size) % size;
  };
  return inside(x, width_) + inside(y, height_) * width_;
}

}  // namespace pomvel
