/*
 * Looks up painted layers of a small terrain by world position, by texture name and by texture
 * object. The fixture paints a single cell, in which two textures tie, and uses one texture in two
 * layers as well as a layer that is null. World positions are first made relative to the terrain
 * and then turned into a cell, so most expected values depend on the sizes set up here. Plain
 * offset arithmetic is tested without a terrain.
 */
#include "kit/extras/imaging/qn_terrain_helper.h"

#include "engine/scene/engine.h"
#include "tests/support/vectors.h"

namespace pomvel::QNTerrainHelper {
namespace {

class QNTerrainHelperTest : public testing::Test {
 protected:
  QNTerrainHelperTest() {
    const auto layer = [](auto texture, float tile) { return std::make_shared<TerrainLayer>(texture, Vec2(tile)); };
    data_->SetLayers({layer(grass_, 1), layer(rock_, 2), layer(std::make_shared<PixelTexture>(1, 1, "sand"), 3),
                      layer(rock_, 4), nullptr});
    // Grass gets 0.2, while rock and sand share 0.5. The block is then written at column 4, row 1.
    TerrainWeights cell(1, 1, 5);
    cell(0, 0, 0) = 0.2f;
    cell(0, 0, 1) = cell(0, 0, 2) = 0.5f;
    data_->SetWeights(4, 1, cell);
  }

  std::shared_ptr<PixelTexture> grass_ = std::make_shared<PixelTexture>(1, 1, "grass");
  std::shared_ptr<PixelTexture> rock_ = std::make_shared<PixelTexture>(1, 1, "rock");
  // The terrain is 40 by 80 units with 8 by 4 cells, so a cell measures 5 by 20. The textures are
  // declared first because the constructor body puts them into this data.
  std::shared_ptr<TerrainData> data_ = std::make_shared<TerrainData>(Vec3(40, 10, 80), 8, 4);
};

TEST_F(QNTerrainHelperTest, ReadsThePaintUnderAPosition) {
  Engine engine;
  Terrain& terrain = SceneObject::Create().Add<Terrain>(data_);
  terrain.GetTransform().SetPosition({100, 0, 200});
  // Relative to the terrain this is (20, 39). 20 / 5 = 4 and 39 / 20 = 1.95, cut to 1, which is
  // the painted cell.
  const Vec3 painted(120, 7, 239);
  EXPECT_EQ(GetValueOfTerrainSplatName(terrain, painted, "grass"), 0.2f);
  EXPECT_EQ(GetTerrainTextureStrengthAt(terrain, painted, "rock"), 0.5f);
  EXPECT_EQ(GetTerrainTextureStrengthAt(terrain, painted, "snow"), 0);
  // Rock and sand tie at 0.5, and the earlier layer wins.
  EXPECT_EQ(GetTerrainMainTextureAt(terrain, painted), "rock");
  EXPECT_EQ(GetTerrainMainTextureAt(terrain, {100, 0, 200}), "grass");
  // Adding 1 for sand lifts its score to 1.5, so the callback decides and not the weight alone.
  const auto likesSand = [](const PixelTexture& texture, float weight) { return weight + (texture.Name() == "sand"); };
  EXPECT_EQ(GetTerrainMainTextureAt(terrain, painted, likesSand), "sand");

  // The far edges x = 140 and z = 280 are already outside. Reading a value there gives 0, whereas
  // asking for the main texture throws.
  for (const Vec3& off : {Vec3(140, 0, 220), Vec3(99.9f, 0, 220), Vec3(120, 0, 280), Vec3(1e30f), Vec3(NAN)}) {
    EXPECT_EQ(GetValueOfTerrainSplatName(terrain, off, "grass"), 0);
    EXPECT_THAT([&] { GetTerrainMainTextureAt(terrain, off); }, testing::ThrowsMessage<Error>("out of terrain area"));
  }
}

TEST_F(QNTerrainHelperTest, FindsLayersByTheirVeryTexture) {
  // Same name and same pixels, but another object, so lookups by texture must not find it.
  const PixelTexture lookalike = *rock_;
  EXPECT_THAT(GetTerrainSplatNames(*data_), testing::ElementsAre("grass", "rock", "sand", "rock", ""));
  EXPECT_TRUE(HasTerrainSplatTexture(*data_, *rock_));
  EXPECT_FALSE(HasTerrainSplatTexture(*data_, lookalike));
  // The block starts at column 3, so column 1 within it is the painted column 4.
  EXPECT_EQ(GetTerrainSplatStrength(*data_, 1, 0, data_->GetWeights(3, 1, 2, 2), *rock_), 0.5f);
  // The sixth weight has no layer that belongs to it.
  EXPECT_THROW(GetMaxTerrainSplatName(*data_, 0, 0, TerrainWeights(1, 1, 6)), IndexOutOfRangeError);

  // Rock is in layers 1 and 3 with tiles of 2 and 4, and reading returns the later one. Writing
  // reaches layer 1 as well, as the checks below show.
  EXPECT_EQ(GetSplatTextureSizeAndOffset(*data_, *rock_).a, Vec2(4));
  EXPECT_EQ(GetSplatTextureSizeAndOffset(*data_, lookalike), QNTuple(Vec2(0), Vec2(0)));
  SetSplatTextureSizeAndOffset(*data_, *rock_, {7, 8}, {1, 2});
  EXPECT_EQ(GetSplatTextureSizeAndOffset(*data_, *rock_), QNTuple(Vec2(7, 8), Vec2(1, 2)));
  EXPECT_EQ(data_->Layers()[1]->tileSize, Vec2(7, 8));
  EXPECT_EQ(data_->Layers()[0]->tileSize, Vec2(1));
}

TEST(QNTerrainHelper, OffsetsTheNeighbours) {
  const Vec2 terrain(100, 80), texture(30, 30), offset(25, 17);
  EXPECT_EQ(CalculateTextureOffsetNextDoorLeft(terrain, texture, offset), Vec2(35, 17));
  EXPECT_EQ(CalculateTextureOffsetNextDoorRight(terrain, texture, offset), Vec2(5, 17));
  // A neighbour shifts just the axis on which it lies. Here 17 + 80 = 97, and three repeats of 30
  // leave 7.
  EXPECT_EQ(CalculateTextureOffsetNextDoorTop(terrain, texture, offset), Vec2(25, 7));
  EXPECT_EQ(CalculateTextureOffsetNextDoorBottom(terrain, texture, offset), Vec2(25, 37));
}

}  // namespace
}  // namespace pomvel::QNTerrainHelper
