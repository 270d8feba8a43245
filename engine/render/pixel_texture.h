#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace pomvel {

class Texture;

/// What a position outside a texture means.
enum class TextureWrap { kRepeat, kClamp };

/// A texture in main memory, whose pixels can be read and painted. Pixel (0, 0) is at the bottom left.
class PixelTexture {
 public:
  /// Transparent black. Throws `ArgumentOutOfRangeError` unless both sides are from 1 to 16384.
  PixelTexture(int width, int height, std::string name = {});

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  Color GetPixel(int x, int y) const { return pixels_[IndexOf(x, y)]; }
  void SetPixel(int x, int y, Color color) { pixels_[IndexOf(x, y)] = color; }
  /// Row by row.
  std::span<const Color> Pixels() const { return pixels_; }

  /// Makes the pixels, as they are now, the ones that get drawn.
  void Upload();
  /// Null before the first upload.
  const std::shared_ptr<const Texture>& Uploaded() const { return uploaded_; }

  TextureWrap wrap = TextureWrap::kRepeat;

 private:
  int IndexOf(int x, int y) const;

  std::string name_;
  int width_;
  int height_;
  std::vector<Color> pixels_;
  std::shared_ptr<const Texture> uploaded_;
};

}  // namespace pomvel
