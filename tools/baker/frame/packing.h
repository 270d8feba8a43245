#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace pomvel::baker {

/// Where rectangles lie on as few square pages as they need.
struct Packing {
  struct Place {
    size_t page = 0;
    glm::ivec2 corner{0};
  };

  /// In the order of the rectangles.
  std::vector<Place> places;
  /// How much of each page is used.
  std::vector<glm::ivec2> pages;
};

/// Packs the tallest first, in shelves. Throws when a rectangle is larger than a page.
Packing Pack(const std::vector<glm::ivec2>& sizes, int pageSize);

}  // namespace pomvel::baker
