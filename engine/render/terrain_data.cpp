/*
 * Stores how strongly each terrain layer is painted on each cell, in one flat array with a whole
 * map per layer. Reading, writing and changing the layer count all go through Copy, which moves a
 * block between two such arrays. The block's position and size are checked before anything is
 * copied.
 */
#include "engine/render/terrain_data.h"

#include <algorithm>
#include <limits>

#include "engine/base/errors.h"

namespace pomvel {
namespace {

/// Copies a block of `size` cells, for the layers that both sides have.
void Copy(const TerrainWeights& from, glm::ivec2 fromCorner, TerrainWeights& to, glm::ivec2 toCorner, glm::ivec2 size) {
  for (int layer = 0; layer < std::min(from.LayerCount(), to.LayerCount()); ++layer) {
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        to(toCorner.x + x, toCorner.y + y, layer) = from(fromCorner.x + x, fromCorner.y + y, layer);
      }
    }
  }
}

}  // namespace

TerrainWeights::TerrainWeights(int width, int height, int layerCount)
    : width_(width), height_(height), layerCount_(layerCount) {
  // Counted in double because ints could overflow: 70,000 by 70,000 is already 4.9 billion. The
  // limit also keeps each index within an int.
  const double count = static_cast<double>(width) * height * layerCount;
  // Each measure is checked for its sign, since two negative ones have a positive product.
  if (std::min({width, height, layerCount}) < 0 || count > std::numeric_limits<int>::max()) {
    throw ArgumentOutOfRangeError("size of the weights");
  }
  weights_.resize(static_cast<std::size_t>(count));
}

int TerrainWeights::IndexOf(int x, int y, int layer) const {
  if (std::min({x, y, layer}) < 0 || x >= width_ || y >= height_ || layer >= layerCount_) throw IndexOutOfRangeError();
  // In a map 4 wide and 3 high, cell (1, 2) of layer 1 is at 1 + 4 * (2 + 3 * 1) = 21.
  return x + width_ * (y + height_ * layer);
}

void TerrainData::SetLayers(LayerList layers) {
  // With an equal count the paint stays as it is, even if the layers are new or reordered.
  if (layers.size() != layers_.size()) {
    TerrainWeights resized(WeightMapWidth(), WeightMapHeight(), static_cast<int>(layers.size()));
    Copy(weights_, {0, 0}, resized, {0, 0}, {WeightMapWidth(), WeightMapHeight()});
    weights_ = std::move(resized);
  }
  layers_ = std::move(layers);
}

TerrainWeights TerrainData::GetWeights(int x, int y, int width, int height) const {
  TerrainWeights block(width, height, weights_.LayerCount());
  RequireInside(x, y, block);
  Copy(weights_, {x, y}, block, {0, 0}, {width, height});
  return block;
}

void TerrainData::SetWeights(int x, int y, const TerrainWeights& block) {
  RequireInside(x, y, block);
  Copy(block, {0, 0}, weights_, {x, y}, {block.Width(), block.Height()});
}

void TerrainData::RequireInside(int x, int y, const TerrainWeights& block) const {
  // Subtracting can't overflow once x and y are known not to be negative, as adding a large width
  // to x could.
  if (x < 0 || y < 0 || block.Width() > WeightMapWidth() - x || block.Height() > WeightMapHeight() - y ||
      block.LayerCount() != weights_.LayerCount()) {
    throw ArgumentOutOfRangeError("the block does not fit the weight map");
  }
}

}  // namespace pomvel
