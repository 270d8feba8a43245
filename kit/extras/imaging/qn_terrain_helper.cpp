/*
 * Looks up which textures a terrain is painted with, how strongly, and how they are tiled. Queries
 * by world position first fetch a block of weights one cell in size, then hand it to the queries
 * by cell, which is why those are called with (0, 0). Weights and terrain layers are matched by
 * index, so a block must come from a terrain with the same layers. The functions at the end are
 * plain arithmetic on tile offsets and touch no terrain.
 */
#include "kit/extras/imaging/qn_terrain_helper.h"

#include <algorithm>
#include <optional>

namespace pomvel::QNTerrainHelper {
namespace {

using Layer = std::shared_ptr<TerrainLayer>;

const PixelTexture* TextureOf(const Layer& layer) { return layer ? layer->texture.get() : nullptr; }

std::string NameOf(const PixelTexture* texture) { return texture ? texture->Name() : ""; }

// Throws for layer 0 too when the terrain has no layers. A negative index is not caught, so
// callers count up from 0.
const PixelTexture* TextureAt(const TerrainData& data, int layer) {
  if (layer >= std::ssize(data.Layers())) throw IndexOutOfRangeError();
  return TextureOf(data.Layers()[layer]);
}

// When several layers share a texture, the later ones are neither added nor compared. The search
// covers the layers of `weights`, and throws if it gets past the last layer of the terrain without
// a match.
float WeightOfFirst(const TerrainData& data, int x, int y, const TerrainWeights& weights, const auto& matches) {
  for (int layer = 0; layer < weights.LayerCount(); ++layer) {
    if (const PixelTexture* texture = TextureAt(data, layer); texture && matches(*texture)) return weights(x, y, layer);
  }
  return 0;
}

/// The one cell under a position.
std::optional<TerrainWeights> TryWeightsAt(const Terrain& terrain, Vec3 worldPos) {
  const TerrainData& data = terrain.Data();
  const Vec3 fraction = (worldPos - terrain.Position()) / data.Size();
  const Vec2 mapSize(data.WeightMapWidth(), data.WeightMapHeight());
  // A terrain 200 wide that starts at x = 100, with a map of 512 cells, puts x = 150 at 0.25 * 512
  // = cell 128. Rounding down matters just outside: x = 99.9 gives -0.256 and so cell -1, where
  // cutting off the fraction would give cell 0.
  const Vec2 cell = glm::floor(Vec2(fraction.x, fraction.z) * mapSize);
  // Stated as a negation so that NaN also counts as off the terrain. The far edge is outside: x =
  // 300 in the example above gives cell 512.
  if (!(cell.x >= 0 && cell.x < mapSize.x && cell.y >= 0 && cell.y < mapSize.y)) return std::nullopt;
  return data.GetWeights(Truncate(cell.x), Truncate(cell.y), 1, 1);
}

TerrainWeights WeightsAt(const Terrain& terrain, Vec3 worldPos) {
  if (auto weights = TryWeightsAt(terrain, worldPos)) return *std::move(weights);
  throw Error("out of terrain area");
}

}  // namespace

std::vector<std::string> GetTerrainSplatNames(const TerrainData& d) {
  std::vector<std::string> names;
  for (const Layer& layer : d.Layers()) names.push_back(NameOf(TextureOf(layer)));
  return names;
}

bool HasTerrainSplatTexture(const TerrainData& data, const PixelTexture& splatTexture) {
  // Compares addresses, so another texture of the same name does not match.
  return std::ranges::count(data.Layers(), &splatTexture, TextureOf) > 0;
}

QNTuple<Vec2, Vec2> GetSplatTextureSizeAndOffset(const TerrainData& data, const PixelTexture& tex) {
  QNTuple<Vec2, Vec2> tiling(Vec2(0), Vec2(0));
  for (const Layer& layer : data.Layers()) {
    // A match implies that the layer exists, since `&tex` is never null. There is no early exit,
    // so a later match overwrites an earlier one.
    if (TextureOf(layer) == &tex) tiling = {layer->tileSize, layer->tileOffset};
  }
  return tiling;
}

void SetSplatTextureSizeAndOffset(TerrainData& data, const PixelTexture& terrainTexture, Vec2 textureSize,
                                  Vec2 textureOffset) {
  for (const Layer& layer : data.Layers()) {
    if (TextureOf(layer) != &terrainTexture) continue;
    // Layers are held by shared pointer, so the change shows wherever the same layer is in use.
    layer->tileSize = textureSize;
    layer->tileOffset = textureOffset;
  }
}

float GetTerrainSplatStrength(const TerrainData& d, int x, int y, const TerrainWeights& weights,
                              std::string_view texName) {
  return WeightOfFirst(d, x, y, weights, [&](const PixelTexture& texture) { return texture.Name() == texName; });
}

float GetTerrainSplatStrength(const TerrainData& d, int x, int y, const TerrainWeights& weights,
                              const PixelTexture& tex) {
  return WeightOfFirst(d, x, y, weights, [&](const PixelTexture& texture) { return &texture == &tex; });
}

std::string GetMaxTerrainSplatName(const TerrainData& d, int x, int y, const TerrainWeights& weights,
                                   const SplatRating& funTexSplatToWeight) {
  // Stands when no rating exceeds 0. It is read before the loop, so a terrain without layers
  // throws.
  const PixelTexture* strongest = TextureAt(d, 0);
  float best = 0;
  for (int layer = 0; layer < weights.LayerCount(); ++layer) {
    const PixelTexture* texture = TextureAt(d, layer);
    const float weight = weights(x, y, layer);
    // A layer without a texture is not passed to the rating function but competes with its bare
    // weight, and the result is an empty name if it wins.
    const float rating = texture && funTexSplatToWeight ? funTexSplatToWeight(*texture, weight) : weight;
    // Ratings of 0.3, 0.5, 0.5 pick the second layer, because an equal rating does not replace the
    // best.
    if (rating > best) {
      best = rating;
      strongest = texture;
    }
  }
  return NameOf(strongest);
}

float GetValueOfTerrainSplatName(const Terrain& t, Vec3 worldPos, std::string_view textureName) {
  const auto weights = TryWeightsAt(t, worldPos);
  return weights ? GetTerrainSplatStrength(t.Data(), 0, 0, *weights, textureName) : 0;
}

float GetTerrainTextureStrengthAt(const Terrain& t, Vec3 worldPos, std::string_view texName) {
  return GetTerrainSplatStrength(t.Data(), 0, 0, WeightsAt(t, worldPos), texName);
}

std::string GetTerrainMainTextureAt(const Terrain& t, Vec3 worldPos, const SplatRating& funTexSplatToWeight) {
  return GetMaxTerrainSplatName(t.Data(), 0, 0, WeightsAt(t, worldPos), funTexSplatToWeight);
}

// A terrain of 100 with tiles of 30 and offset 5 gives 10 + 5 = 15. The sum is not wrapped: offset
// 25 gives 35, more than a tile. `textureSize` must not be 0, or the result is NaN; this holds for
// the positive direction too.
float CalculateTextureOffsetNextDoorNegative(float terrainSize, float textureSize, float offset) {
  return glm::mod(terrainSize, textureSize) + offset;
}

// The same terrain gives 100 - (30 - 5) = 75, and 75 mod 30 = 15. For a positive tile size the
// result stays within one tile, even when the terrain is smaller: 10 - 25 = -15 becomes 15, as
// `glm::mod` rounds down.
float CalculateTextureOffsetNextDoorPositive(float terrainSize, float textureSize, float offset) {
  return glm::mod(terrainSize - (textureSize - offset), textureSize);
}

// A neighbour to the left or right shifts only x, and one at the top or bottom only y. Left and
// bottom take the negative direction, right and top the positive.
Vec2 CalculateTextureOffsetNextDoorLeft(Vec2 terrainSize, Vec2 textureSize, Vec2 offset) {
  return {CalculateTextureOffsetNextDoorNegative(terrainSize.x, textureSize.x, offset.x), offset.y};
}

Vec2 CalculateTextureOffsetNextDoorRight(Vec2 terrainSize, Vec2 textureSize, Vec2 offset) {
  return {CalculateTextureOffsetNextDoorPositive(terrainSize.x, textureSize.x, offset.x), offset.y};
}

Vec2 CalculateTextureOffsetNextDoorTop(Vec2 terrainSize, Vec2 textureSize, Vec2 offset) {
  return {offset.x, CalculateTextureOffsetNextDoorPositive(terrainSize.y, textureSize.y, offset.y)};
}

Vec2 CalculateTextureOffsetNextDoorBottom(Vec2 terrainSize, Vec2 textureSize, Vec2 offset) {
  return {offset.x, CalculateTextureOffsetNextDoorNegative(terrainSize.y, textureSize.y, offset.y)};
}

}  // namespace pomvel::QNTerrainHelper
