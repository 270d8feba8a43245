#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/baker/frame/canvas.h"

namespace pomvel::baker {

/// The recipe for one sprite.
struct Picture {
  std::string name;
  /// "static" is always loaded; "level0" and so on only with their level.
  std::string set = "static";
  /// In texels.
  ivec2 size{0};
  /// A fraction of the size, from the bottom left.
  vec2 pivot{0.5f};
  float pixelsPerUnit = 2;
  /// For nine-slicing: left, bottom, right and top, in texels.
  glm::ivec4 border{0};
  /// Cuts away the clear margins. The pivot keeps its place in the drawing.
  bool trim = false;
  /// When not empty, the picture becomes this file of the content folder instead of a part of a sheet.
  std::string file;
  /// Runs beside other pictures' on any thread.
  std::function<void(Canvas&)> paint;
};

using Catalogue = std::vector<Picture>;

/// A painted picture. After trimming, its size and pivot are those of the image.
struct Sprite {
  Picture picture;
  Image image;
};

Sprite Paint(const Picture& picture);
/// In the catalogue's order. Throws when a set has a name twice.
std::vector<Sprite> Paint(const Catalogue& catalogue);

}  // namespace pomvel::baker
