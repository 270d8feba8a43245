/*
 * Keeps an editable picture in main memory, stored from the bottom row up. `Upload` converts it
 * into a new `Texture`, so later edits show only after another upload.
 */
#include "engine/render/pixel_texture.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/render/texture.h"

namespace pomvel {

PixelTexture::PixelTexture(int width, int height, std::string name)
    : name_(std::move(name)), width_(width), height_(height) {
  constexpr int kLongestSide = 16384;
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw ArgumentOutOfRangeError("texture size");
  }
  pixels_.assign(width * height, colors::kClear);
}

void PixelTexture::Upload() {
  std::vector<Color32> topDown;
  topDown.reserve(pixels_.size());
  // The last stored row goes first, because the converted list runs from the top down.
  for (int y = height_ - 1; y >= 0; --y) {
    for (const Color& pixel : Pixels().subspan(y * width_, width_)) topDown.push_back(Color32::From(pixel));
  }
  const auto texture = std::make_shared<Texture>(width_, height_);
  texture->Update({0, 0, width_, height_}, topDown);
  uploaded_ = texture;
}

int PixelTexture::IndexOf(int x, int y) const {
  const auto inside = [this](int position, int size) {
    // The remainder of a negative number is negative in C++, so the size is added: with a size of
    // 4, -1 becomes 3 and 4 becomes 0.
    return wrap == TextureWrap::kClamp ? std::clamp(position, 0, size - 1) : (position % size + size) % size;
  };
  return inside(x, width_) + inside(y, height_) * width_;
}

}  // namespace pomvel
