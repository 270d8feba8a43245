#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace pomvel::baker {

/// A block of texels, rows from the top.
class Image {
 public:
  /// Laid out as cairo's ARGB32 on a little-endian machine. The colour is multiplied by the alpha.
  struct Texel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;
    bool operator==(const Texel&) const = default;
  };

  Image() = default;
  explicit Image(glm::ivec2 size) : size_(size), texels_(size_t(size.x) * size.y) {}

  glm::ivec2 Size() const { return size_; }
  Texel& At(int x, int y) { return texels_[size_t(y) * size_.x + x]; }
  const Texel& At(int x, int y) const { return texels_[size_t(y) * size_.x + x]; }
  bool operator==(const Image&) const = default;

  Image Crop(glm::ivec2 corner, glm::ivec2 size) const;
  /// Spreads each texel about this far.
  void Blur(float radius);
  /// Writes a PNG with straight alpha. Clear texels take a neighbour's colour, so filtering leaves no dark fringe.
  void Save(const std::filesystem::path& file) const;

 private:
  glm::ivec2 size_{0};
  std::vector<Texel> texels_;
};

}  // namespace pomvel::baker
