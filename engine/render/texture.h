#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <span>

#include "engine/render/bitmap.h"

namespace pomvel {

/// Pixels to paint with. It belongs to no painter, so it can be made, changed and dropped at any time, with or without
/// a display.
class Texture {
 public:
  /// All transparent.
  Texture(int width, int height);
  /// The file is decoded when the texture is first drawn. One that can't be read is logged, and draws nothing.
  explicit Texture(std::filesystem::path file);

  /// For a game that is sure to be drawn: from now on, files start decoding at once, side by side.
  static void DecodeAhead();

  /// Replaces a region, row by row from the top, with straight colours or with white of the given coverage. Throws
  /// `ArgumentError` when the region sticks out or the count is wrong.
  void Update(const TexelRect& region, std::span<const Color32> texels);
  void Update(const TexelRect& region, std::span<const std::uint8_t> coverage);

  const Bitmap& Pixels() const;
  /// Names these very pixels: no other texture has the same, and each update changes it.
  std::uint64_t Revision() const { return revision_; }

 private:
  void Write(const TexelRect& region, const auto& texels, const auto& toPixel);

  mutable Bitmap pixels_;
  mutable std::future<Bitmap> decoding_;
  std::uint64_t revision_;
};

}  // namespace pomvel
