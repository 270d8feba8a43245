/*
 * Places rectangles in rows, called shelves, opening a new shelf when none has the width left and
 * a new page when none has the height left. Sorting works on indices, so the places come back in
 * the caller's order.
 */
#include "tools/baker/frame/packing.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace pomvel::baker {

Packing Pack(const std::vector<glm::ivec2>& sizes, int pageSize) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return sizes[i].y; });

  Packing packing{.places = std::vector<Packing::Place>(sizes.size())};
  // The next free place of each shelf. Every shelf is tall enough for all that come after its first.
  std::vector<Packing::Place> shelves;
  for (size_t i : order) {
    const glm::ivec2 size = sizes[i];
    if (std::max(size.x, size.y) > pageSize) throw std::runtime_error("A picture is larger than a sheet");
    // On a page of 100, sizes 60x50, 50x40 and 30x20 go to (0, 0), (0, 50) and (60, 0): the third
    // returns to the first shelf.
    auto shelf = std::ranges::find_if(shelves, [&](const auto& free) { return free.corner.x + size.x <= pageSize; });
    if (shelf == shelves.end()) {
      auto page = std::ranges::find_if(packing.pages, [&](glm::ivec2 used) { return used.y + size.y <= pageSize; });
      if (page == packing.pages.end()) page = packing.pages.insert(page, {0, 0});
      shelf = shelves.insert(shelf, {size_t(page - packing.pages.begin()), {0, page->y}});
    }
    packing.places[i] = *shelf;
    packing.pages[shelf->page] = glm::max(packing.pages[shelf->page], shelf->corner + size);
    shelf->corner.x += size.x;
  }
  return packing;
}

}  // namespace pomvel::baker
