/*
 * Holds the image's heavier operations: cutting out a block, blurring in place and saving as PNG.
 * Blurring works directly on the premultiplied texels, which keeps clear ones from tinting their
 * neighbours. Saving converts to straight alpha in a separate image, so the source stays
 * premultiplied.
 */
#include "tools/baker/frame/image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pomvel::baker {
namespace {

using Texel = Image::Texel;

/// A running average along one row or column.
void BoxBlur(Texel* first, int count, int stride, int reach, std::vector<glm::ivec4>& sums) {
  // Entry n holds the total of the first n texels, so a window's sum is one subtraction, and the
  // row can be overwritten without spoiling later windows.
  sums.assign(count + 1, glm::ivec4(0));
  for (int i = 0; i < count; ++i) {
    const Texel texel = first[i * stride];
    sums[i + 1] = sums[i] + glm::ivec4(texel.b, texel.g, texel.r, texel.a);
  }
  // The divisor stays the full window even at the ends, as if clear texels lay beyond them. With a
  // reach of 1, the first texel of a row of 255s becomes 510 / 3 = 170.
  const float share = 1.f / (2 * reach + 1);
  for (int i = 0; i < count; ++i) {
    const glm::u8vec4 mean(glm::vec4(sums[std::min(count, i + reach + 1)] - sums[std::max(0, i - reach)]) * share +
                           0.5f);
    first[i * stride] = {mean.x, mean.y, mean.z, mean.w};
  }
}

// Undoes the multiplication by alpha, rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128
// = 128. The texel's own alpha is the divisor, so it must not be zero.
Texel Straight(Texel texel, std::uint8_t alpha) {
  if (texel.a == 255) return {texel.b, texel.g, texel.r, alpha};
  const auto restore = [&](int channel) {
    return std::uint8_t(std::min(255, (channel * 255 + texel.a / 2) / texel.a));
  };
  return {restore(texel.b), restore(texel.g), restore(texel.r), alpha};
}

Texel Bled(const Image& image, int x, int y) {
  Texel strongest;
  for (int row = std::max(0, y - 1); row <= std::min(image.Size().y - 1, y + 1); ++row) {
    for (int column = std::max(0, x - 1); column <= std::min(image.Size().x - 1, x + 1); ++column) {
      if (image.At(column, row).a > strongest.a) strongest = image.At(column, row);
    }
  }
  return strongest.a ? Straight(strongest, 0) : strongest;
}

}  // namespace

Image Image::Crop(glm::ivec2 corner, glm::ivec2 size) const {
  Image cropped(size);
  for (int y = 0; y < size.y; ++y) std::copy_n(&At(corner.x, corner.y + y), size.x, &cropped.At(0, y));
  return cropped;
}

void Image::Blur(float radius) {
  // At least 1, so even a radius of 0 softens the image.
  const int reach = std::max(1, int(std::lround(radius / 2)));
  std::vector<glm::ivec4> sums;
  // Three box filters come close to a Gaussian.
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < size_.y; ++y) BoxBlur(&At(0, y), size_.x, 1, reach, sums);
    for (int x = 0; x < size_.x; ++x) BoxBlur(&At(x, 0), size_.y, size_.x, reach, sums);
  }
}

void Image::Save(const std::filesystem::path& file) const {
  Image straight(size_);
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x)
      straight.At(x, y) = At(x, y).a ? Straight(At(x, y), At(x, y).a) : Bled(*this, x, y);
  }
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(size_.x),
                .height = png_uint_32(size_.y),
                .format = PNG_FORMAT_BGRA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&png, file.c_str(), 0, straight.texels_.data(), 0, nullptr)) {
    throw std::runtime_error("Cannot write " + file.string() + ": " + png.message);
  }
}

}  // namespace pomvel::baker
