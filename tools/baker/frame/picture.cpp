/*
 * Runs each picture's paint function on an image of its size and, where asked, trims the clear
 * margins. The catalogue version checks the names before any painting and then paints in parallel.
 * Each index writes to its own slot of a vector sized beforehand, so the order is kept without a
 * lock.
 */
#include "tools/baker/frame/picture.h"

#include <set>
#include <stdexcept>

#include "tools/baker/frame/parallel.h"

namespace pomvel::baker {
namespace {

/// Fainter texels than this are not worth drawing.
constexpr int kFaintestAlpha = 2;

void Trim(Sprite& sprite) {
  auto& [picture, image] = sprite;
  ivec2 low = picture.size, high(0);
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (image.At(x, y).a < kFaintestAlpha) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x + 1, y + 1});
    }
  }
  if (high.x == 0) throw std::runtime_error("Nothing was painted for " + picture.name);
  // One clear texel stays all round, so that filtering keeps the edge soft.
  low = glm::max(low - 1, 0);
  high = glm::min(high + 1, picture.size);
  // The pivot counts from the bottom but rows count from the top, hence size.y - high.y for what
  // is cut below. When a 100 by 100 picture keeps (20, 10) to (60, 90), a pivot of (0.5, 0.5)
  // becomes (30, 40) / (40, 80) = (0.75, 0.5). This needs the old size, so the size changes
  // afterwards.
  picture.pivot = (picture.pivot * vec2(picture.size) - vec2(low.x, picture.size.y - high.y)) / vec2(high - low);
  picture.size = high - low;
  image = image.Crop(low, picture.size);
}

}  // namespace

Sprite Paint(const Picture& picture) {
  if (picture.size.x <= 0 || picture.size.y <= 0) throw std::runtime_error(picture.name + " has no size");
  Sprite sprite{picture, Image(picture.size)};
  Canvas canvas(sprite.image);
  picture.paint(canvas);
  if (picture.trim) Trim(sprite);
  return sprite;
}

std::vector<Sprite> Paint(const Catalogue& catalogue) {
  std::set<std::string> names;
  for (const Picture& picture : catalogue) {
    if (!names.insert(picture.set + "/" + picture.name).second)
      throw std::runtime_error("Two pictures are named " + picture.name);
  }
  std::vector<Sprite> sprites(catalogue.size());
  ParallelFor(catalogue.size(), [&](size_t i) { sprites[i] = Paint(catalogue[i]); });
  return sprites;
}

}  // namespace pomvel::baker
