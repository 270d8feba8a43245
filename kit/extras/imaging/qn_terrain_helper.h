#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/terrain.h"
#include "kit/core/qn_tuple.h"

/// Reads and adjusts the textures ("splats") that a terrain is painted with. A layer without a texture matches nothing,
/// and its name is empty.
namespace pomvel::QNTerrainHelper {

/// Rates a layer by its texture and its painted weight.
using SplatRating = std::function<float(const PixelTexture& texture, float weight)>;

std::vector<std::string> GetTerrainSplatNames(const TerrainData& d);
bool HasTerrainSplatTexture(const TerrainData& data, const PixelTexture& splatTexture);

/// The tile size and offset of the last layer with that texture; zeros without one.
QNTuple<Vec2, Vec2> GetSplatTextureSizeAndOffset(const TerrainData& data, const PixelTexture& tex);
/// For every layer with that texture.
void SetSplatTextureSizeAndOffset(TerrainData& data, const PixelTexture& terrainTexture, Vec2 textureSize,
                                  Vec2 textureOffset);

// In the cell (x, y) of a block of weights

/// The weight of the first layer with that texture; 0 without one.
float GetTerrainSplatStrength(const TerrainData& d, int x, int y, const TerrainWeights& weights,
                              std::string_view texName);
float GetTerrainSplatStrength(const TerrainData& d, int x, int y, const TerrainWeights& weights,
                              const PixelTexture& tex);
/// The texture of the first of the strongest layers; that of the first layer when none is above 0.
std::string GetMaxTerrainSplatName(const TerrainData& d, int x, int y, const TerrainWeights& weights,
                                   const SplatRating& funTexSplatToWeight = {});

// At a position in the world, whatever its height

/// 0 off the terrain.
float GetValueOfTerrainSplatName(const Terrain& t, Vec3 worldPos, std::string_view textureName);
/// These throw off the terrain.
float GetTerrainTextureStrengthAt(const Terrain& t, Vec3 worldPos, std::string_view texName);
std::string GetTerrainMainTextureAt(const Terrain& t, Vec3 worldPos, const SplatRating& funTexSplatToWeight = {});

// The tile offset for a layer of the terrain next door

float CalculateTextureOffsetNextDoorNegative(float terrainSize, float textureSize, float offset);
float CalculateTextureOffsetNextDoorPositive(float terrainSize, float textureSize, float offset);
Vec2 CalculateTextureOffsetNextDoorLeft(Vec2 terrainSize, Vec2 textureSize, Vec2 offset);
Vec2 CalculateTextureOffsetNextDoorRight(Vec2 terrainSize, Vec2 textureSize, Vec2 offset);
Vec2 CalculateTextureOffsetNextDoorTop(Vec2 terrainSize, Vec2 textureSize, Vec2 offset);
Vec2 CalculateTextureOffsetNextDoorBottom(Vec2 terrainSize, Vec2 textureSize, Vec2 offset);

}  // namespace pomvel::QNTerrainHelper
