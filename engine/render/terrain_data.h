#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/pixel_texture.h"

namespace pomvel {

/// One of the textures that a terrain is painted with. Its tiling is in world units.
struct TerrainLayer {
  std::shared_ptr<PixelTexture> texture;
  Vec2 tileSize{1};
  Vec2 tileOffset{0};
};

/// For each cell of a block, how strongly each layer is painted there, from 0 to 1.
class TerrainWeights {
 public:
  /// All 0. Throws `ArgumentOutOfRangeError` on a negative or absurd size.
  TerrainWeights(int width, int height, int layerCount);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int LayerCount() const { return layerCount_; }

  /// Throws `IndexOutOfRangeError`.
  float& operator()(int x, int y, int layer) { return weights_[IndexOf(x, y, layer)]; }
  float operator()(int x, int y, int layer) const { return weights_[IndexOf(x, y, layer)]; }

 private:
  int IndexOf(int x, int y, int layer) const;

  int width_;
  int height_;
  int layerCount_;
  std::vector<float> weights_;
};

/// A terrain's size and paint. The weight map spans its x (width) and z (height), and has a weight for every layer.
class TerrainData {
 public:
  /// Terrains may share a layer, and a place in the list may be empty.
  using LayerList = std::vector<std::shared_ptr<TerrainLayer>>;

  TerrainData(Vec3 size, int weightMapWidth, int weightMapHeight)
      : size_(size), weights_(weightMapWidth, weightMapHeight, 0) {}

  Vec3 Size() const { return size_; }
  int WeightMapWidth() const { return weights_.Width(); }
  int WeightMapHeight() const { return weights_.Height(); }

  const LayerList& Layers() const { return layers_; }
  /// Paint belongs to the place in the list, not to the layer. New places start unpainted.
  void SetLayers(LayerList layers);

  /// Both throw `ArgumentOutOfRangeError` on a block that does not fit the map or its layers.
  TerrainWeights GetWeights(int x, int y, int width, int height) const;
  void SetWeights(int x, int y, const TerrainWeights& block);

 private:
  void RequireInside(int x, int y, const TerrainWeights& block) const;

  Vec3 size_;
  LayerList layers_;
  TerrainWeights weights_;
};

}  // namespace pomvel
