/*
 * Finds where a building's tap area lies and which outline it takes, from constant tables.
 * FindOutline indexes its table directly by chain and era, while FindBuilding and FindStation scan
 * theirs through FirstOf and match on a piece of the name. A chain building therefore takes two
 * lookups, one for the outline and one for the placement, whereas a station's row carries its
 * outline index itself. The results point into the tables, so they stay valid while the program
 * runs and are not the caller's to free.
 */
#include "game/ui/world/tap_area_shapes.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "game/ui/screens/eras.h"

namespace pomvel::game::TapAreaShapes {
namespace {

using enum TrainKind;

/// By chain, then by era.
constexpr Outline kOutlines[][kEraCount] = {
    {{0, 2}, {1, 2.22f}, {2, 2.22f}, {3, 2}},        // EggsAndMilk
    {{4, 2}, {5, 2}, {6, 2.69f}, {7, 2}},            // SmallBakery
    {{8, 2}, {9, 2}, {10, 2}, {11, 2}},              // PomvelShop
    {{0, 2}, {1, 2}, {12, 2}, {3, 2}},               // Sugar
    {{4, 1.96f}, {5, 2}, {6, 2.42f}, {7, 2}},        // FruitJelly
    {{8, 1.69f}, {9, 2}, {10, 1.96f}, {11, 2.33f}},  // Candy
    {{0, 2}, {1, 2}, {12, 2}, {3, 2}},               // Nuts
    {{4, 1.96f}, {5, 2}, {6, 2.42f}, {7, 2}},        // ChocoBlocks
    {{8, 1.69f}, {9, 2}, {10, 1.96f}, {11, 2.33f}},  // CandyBars
};

// Values left out of a placement take the defaults of Placement, no turn and a scale of 1. A row
// that sets only the scale must still write 0 for the degrees, as washer_02 does. The row mine_002
// reads as position (-1.82, 8.52), a turn of 240.54 degrees, a scale of 0.68 on every axis and no
// anchor. Since the first fit wins, a piece contained in another of the same chain and era would
// have to stand after it: prod3_1 also catches a name with prod3_10.
const Building kBuildings[] = {
    {EggsAndMilk, 1, "lumberjack_002", {{-0.28f, -0.01f}}, Vec2{0.07f, 0.98f}},
    {EggsAndMilk, 1, "lumberjack_003", {{-0.16f, -0.13f}}, Vec2{1.03f, 0.04f}},
    {EggsAndMilk, 2, "mine_001", {{3.61f, -5.69f}}, Vec2{4.2f, -5.03f}},
    {EggsAndMilk, 2, "mine_002", {{-1.82f, 8.52f}, 240.54f, Vec3(0.68f)}},
    {EggsAndMilk, 2, "mine_003", {{-1.01f, 4.28f}}},
    {EggsAndMilk, 3, "prod3_1", {{14.53f, -8.8f}}},
    {EggsAndMilk, 3, "prod3_2", {{-2.26f, -0.46f}}},
    {EggsAndMilk, 3, "prod3_3", {{4.48f, 0.07f}}},
    {EggsAndMilk, 3, "prod3_4", {{4.65f, -0.06f}}, Vec2{3.95f, 0.95f}},
    {EggsAndMilk, 4, "prod4_1", {{-1.18f, -0.71f}}},
    {EggsAndMilk, 4, "prod4_2", {{-1.28f, -1.32f}}, Vec2{-1, 1}},
    {EggsAndMilk, 4, "prod4_3", {{-0.75f, -0.66f}}, Vec2{-1.56f, 1.26f}},
    {EggsAndMilk, 4, "prod4_4", {{0.52f, 1.47f}}},
    {EggsAndMilk, 4, "prod4_5", {{5.14f, 2.26f}}, Vec2{3.95f, 3.25f}},
    {EggsAndMilk, 4, "prod4_6", {{2.43f, 0.82f}}, Vec2{1.68f, 1.58f}},
    {SmallBakery, 1, "sawmill_001", {{3.57f, -0.16f}}, Vec2{3.38f, 1.88f}},
    {SmallBakery, 2, "metalfoundry_001", {{1.31f, 0.75f}}},
    {SmallBakery, 2, "metalfoundry_002", {{0.79f, 0.39f}}, Vec2{0, 0.44f}},
    {SmallBakery, 3, "conv3_1", {{-2, -2.66f}}, Vec2{-0.85f, -3.72f}},
    {SmallBakery, 3, "conv3_2", {{7.9f, 6.46f}, 55.72f}, Vec2{5.53f, 1.39f}},
    {SmallBakery, 4, "conv4_1", {{-2.55f, -0.39f}}, Vec2{-3.7f, 0.24f}},
    {SmallBakery, 4, "conv4_2", {{-2.65f, -0.98f}}, Vec2{-3.83f, 0.21f}},
    {SmallBakery, 4, "conv4_3", {{1.7f, 0.16f}}, Vec2{0.79f, 1}},
    {PomvelShop, 1, "joinery_001", {{0.1f, 2.59f}}},
    {PomvelShop, 2, "toolery_001", {{-2.03f, 5.07f}}, Vec2{-2.06f, 7.28f}},
    {PomvelShop, 3, "comp3", {{4.59f, -2.82f}}, Vec2{4.88f, 0.27f}},
    {PomvelShop, 4, "comp4_1", {{5.83f, -4.71f}}, Vec2{6.39f, -2.88f}},
    {PomvelShop, 4, "comp4_2", {{-0.03f, 5.53f}, 110.43f}, Vec2{-2.03f, -1.43f}},
    {Sugar, 1, "field_01", {{-1.08f, -0.82f}}, Vec2{-0.07f, 0.05f}},
    {Sugar, 1, "field_02", {{-4.52f, -2.52f}}, Vec2{-3.47f, -2.11f}},
    {Sugar, 1, "field_03", {{-1.47f, -4.62f}}, Vec2{-0.79f, -2.54f}},
    {Sugar, 1, "field_04", {{1.5f, 2.52f}, 231.71f}, Vec2{8.12f, 1.16f}},
    {Sugar, 1, "field_05", {{-1.05f, 3.89f}, 238.98f}, Vec2{8.12f, 1.16f}},
    {Sugar, 2, "washer_01", {{-2.82f, 1.05f}, 238.98f}, Vec2{0.92f, -2.97f}},
    {Sugar, 2, "washer_02", {{0.94f, -1.54f}, 0, Vec3(0.77f)}, Vec2{2.6f, -2.58f}},
    {Sugar, 2, "washer_03", {{-4.1f, 2.03f}, 238.98f}, Vec2{0.66f, -1.33f}},
    {Sugar, 2, "washer_04", {{-2.43f, 2.52f}, 238.98f, Vec3(0.79f)}, Vec2{2.26f, -0.48f}},
    {Sugar, 3, "coppermine_01", {{0.86f, 3}, 354.14f}, Vec2{2.13f, -0.01f}},
    {Sugar, 3, "coppermine_02", {{1.5f, 3.51f}, 0, Vec3(0.81f)}, Vec2{0.92f, 2.39f}},
    {Sugar, 3, "coppermine_03", {{0.45f, 1.85f}, 0, Vec3(0.68f)}, Vec2{0, 1.75f}},
    {Sugar, 3, "coppermine_04", {{1.59f, 4.74f}, 0, Vec3(0.77f)}, Vec2{0.25f, 3.09f}},
    {Sugar, 3, "coppermine_05", {{4.89f, 3.37f}, 57.55f, Vec3(0.67f)}, Vec2{1.21f, 0.86f}},
    {Sugar, 4, "sulphur_mine_01", {{2.23f, -0.54f}}, Vec2{1.27f, -1.21f}},
    {Sugar, 4, "sulphur_mine_02", {{2.39f, -4.24f}}, Vec2{2.26f, -3.09f}},
    {Sugar, 4, "sulphur_mine_03", {{2.04f, -4.9f}}, Vec2{1.46f, -4.36f}},
    {Sugar, 4, "sulphur_mine_04", {{3.73f, -6.75f}}, Vec2{2.74f, -6.05f}},
    {Sugar, 4, "sulphur_mine_05", {{2.93f, 1.02f}}, Vec2{1.94f, 2.07f}},
    {FruitJelly, 1, "destillery_01", {{3.85f, -3.41f}}, Vec2{3.63f, -1.08f}},
    {FruitJelly, 1, "destillery_02", {{1.53f, -0.96f}}, Vec2{1.37f, 2}},
    {FruitJelly, 2, "furnace_01", {{4.81f, -2.52f}}, Vec2{4.36f, -1.78f}},
    {FruitJelly, 2, "furnace_02", {{-0.67f, -3.28f}, 306.31f}, Vec2{0.86f, -1.69f}},
    {FruitJelly, 3, "munitions_factory_01", {{-7.83f, 1.94f}, 235.57f}, Vec2{-2.77f, -0.16f}},
    {FruitJelly, 3, "munitions_factory_02", {{6.53f, -1.59f}}, Vec2{6.21f, -1.28f}},
    {FruitJelly, 3, "munitions_factory_03", {{1.21f, -2.67f}}, Vec2{0.86f, -1.69f}},
    {FruitJelly, 4, "powder_factory_01", {{5.86f, -1.72f}}, Vec2{4.52f, -0.93f}},
    {FruitJelly, 4, "powder_factory_02", {{-0.19f, 3.54f}}, Vec2{-1.08f, 4.35f}},
    {Candy, 1, "saloon", {{5.64f, -4.97f}}, Vec2{6.77f, -4.14f}},
    {Candy, 2, "clockery", {{1.34f, -3.12f}}, Vec2{1.36f, -1.5f}},
    {Candy, 3, "rifle_factory_01", {{-0.7f, 2.8f}}, Vec2{-0.43f, 4.17f}},
    {Candy, 3, "rifle_factory_02", {{0.58f, -4.17f}}, Vec2{1.07f, -2.93f}},
    {Candy, 4, "dynamite_factory", {{5.35f, -6.5f}}, Vec2{7.2f, -4.94f}},
    {Nuts, 1, "clay_01", {{1.05f, 2.81f}, 235.16f}, Vec2{7.51f, 0.09f}},
    {Nuts, 1, "clay_02", {{-4.14f, -0.07f}, 235.16f}, Vec2{1.18f, -3.32f}},
    {Nuts, 1, "clay_03", {{1.21f, -0.89f}}, Vec2{1.85f, -0.72f}},
    {Nuts, 1, "clay_04", {{0.19f, 1.82f}, 231.71f}, Vec2{6.53f, -0.94f}},
    {Nuts, 1, "clay_05", {{-0.57f, -0.44f}}, Vec2{0.57f, 0.87f}},
    {Nuts, 2, "potatoe_01", {{-5.05f, 1.53f}, 0, Vec3(0.76f)}, Vec2{-4.14f, 0.67f}},
    {Nuts, 2, "potatoe_02", {{-1.86f, 6.26f}, 238.98f, Vec3(0.76f)}, Vec2{2.8f, 3.34f}},
    {Nuts, 2, "potatoe_03", {{1.22f, 0.41f}, 0, Vec3(0.76f)}, Vec2{2.89f, -0.48f}},
    {Nuts, 2, "potatoe_04", {{-4.9f, 5.53f}, 238.98f, Vec3(0.76f)}, Vec2{-1.06f, 2.4f}},
    {Nuts, 2, "potatoe_05", {{-0.01f, 1.12f}, 0, Vec3(0.76f)}, Vec2{0.73f, 0.54f}},
    {Nuts, 3, "wood_01", {{1.56f, -2.54f}, 354.14f}, Vec2{2, -2.43f}},
    {Nuts, 3, "wood_02", {{1.75f, -0.03f}, 0, Vec3(0.81f)}, Vec2{2.38f, -0.41f}},
    {Nuts, 3, "wood_03", {{-0.19f, 0.45f}, 0, Vec3(0.75f)}, Vec2{0.57f, -0.26f}},
    {Nuts, 3, "wood_04", {{3.31f, -0.67f}, 0, Vec3(0.77f)}, Vec2{3.59f, -1.11f}},
    {Nuts, 3, "wood_05", {{0.15f, 7.99f}, 57.55f, Vec3(0.67f)}, Vec2{-1.08f, 2.9f}},
    {Nuts, 4, "diamonds_01", {{1.79f, -6.5f}}, Vec2{1.18f, -6.27f}},
    {Nuts, 4, "diamonds_02", {{5.51f, -3.28f}}, Vec2{5.51f, -3.38f}},
    {Nuts, 4, "diamonds_03", {{-0.48f, -6.59f}}, Vec2{-0.99f, -6.88f}},
    {Nuts, 4, "diamonds_04", {{4.62f, 0.86f}}, Vec2{5.19f, 1.11f}},
    {Nuts, 4, "diamonds_05", {{2.64f, 1.53f}}, Vec2{2.55f, 1.69f}},
    {ChocoBlocks, 1, "tiles_01", {{0.64f, 0.48f}}, Vec2{1.59f, 1.56f}},
    {ChocoBlocks, 1, "tiles_02", {{1.27f, -3.79f}}, Vec2{2.39f, -2.26f}},
    {ChocoBlocks, 2, "brew_01", {{-0.71f, -1.4f}, 306.31f}, Vec2{1.37f, -0.42f}},
    {ChocoBlocks, 2, "brew__02", {{-1.43f, 0.54f}, 306.31f}, Vec2{1.66f, 0.92f}},
    {ChocoBlocks, 2, "brew__03", {{0.54f, -2.2f}, 306.31f}, Vec2{2.87f, -1.34f}},
    {ChocoBlocks, 3, "paper_01", {{7.43f, 2.17f}, 54.38f}, Vec2{7.29f, -0.29f}},
    {ChocoBlocks, 3, "paper_02", {{1.78f, -1.69f}}, Vec2{2.55f, -1.85f}},
    {ChocoBlocks, 4, "diamond_cutter_01", {{6.97f, -3.98f}}, Vec2{6.08f, -5.03f}},
    {ChocoBlocks, 4, "diamond_cutter_02", {{1.56f, -0.45f}}, Vec2{0.45f, -0.03f}},
    {CandyBars, 1, "oven_factory", {{-2.42f, -3.19f}}, Vec2{-2.31f, -1.79f}},
    {CandyBars, 2, "vodka_distill_01", {{-0.8f, -2.83f}}, Vec2{-1.11f, -1.21f}},
    {CandyBars, 2, "vodka_distill_02", {{5.51f, -6.4f}}, Vec2{5.09f, -4.71f}},
    {CandyBars, 3, "book_shop", {{-3.03f, -0.25f}}, Vec2{-2.9f, 1.08f}},
    {CandyBars, 4, "jewelery", {{3.95f, -5.25f}}, Vec2{4.71f, -3.89f}},
};

// The outline index comes without a radius, unlike the entries of kOutlines. The three levels
// differ only in the positions: station1 and station4 use outline 4, station2 and station3 outline
// 9, and turns and scales repeat from level to level. To change one station's shape and keep the
// levels alike, edit all three of its rows.
const Station kStations[] = {
    {"level0", "station1", 4, {{2.96f, 1.15f}}},
    {"level0", "station2", 9, {{0.46f, 5.16f}}},
    {"level0", "station3", 9, {{2.7f, 6.36f}, 238.98f, {1.27f, 1.44f, 0.76f}}},
    {"level0", "station4", 4, {{2.16f, -2.48f}, 0, {1, 1.51f, 1}}},
    {"level1", "station1", 4, {{1.43f, -3.47f}}},
    {"level1", "station2", 9, {{2.75f, -1.59f}}},
    {"level1", "station3", 9, {{-5.17f, 4.77f}, 238.98f, {1.27f, 1.44f, 0.76f}}},
    {"level1", "station4", 4, {{-2.2f, -3.56f}, 0, {1, 1.51f, 1}}},
    {"level2", "station1", 4, {{-0.07f, -1.975f}}},
    {"level2", "station2", 9, {{1.86f, -2.13f}}},
    {"level2", "station3", 9, {{-3.61f, 2.79f}, 238.98f, {1.27f, 1.44f, 0.76f}}},
    {"level2", "station4", 4, {{2.8f, -2.61f}, 0, {1, 1.51f, 1}}},
};

// Scans from the top and stops at the first row that passes the test. Taking the table as a
// reference to an array lets the compiler deduce N and keeps the returned pointer aimed at the
// table itself; a copy would leave it dangling.
template <class Row, std::size_t N>
const Row* FirstOf(const Row (&rows)[N], const auto& fits) {
  const Row* found = std::ranges::find_if(rows, fits);
  // A failed search ends one past the last row, a position that must not be read, so it is turned
  // into null.
  return found == std::end(rows) ? nullptr : found;
}

}  // namespace

// Rows are found by the enum's numeric value, so they have to stand in the order of TrainKind; a
// kind inserted there without a row at the same place would shift all later ones. Eras count from
// 1 and columns from 0: a chain of value 4 in era 3 reads kOutlines[4][2], which is {6, 2.42f}.
const Outline* FindOutline(TrainKind chain, int era) {
  // The unsigned type lets one comparison cover both ends, as a negative value would become a huge
  // one and fail it.
  const auto row = static_cast<std::size_t>(chain);
  // The bounds are tested before the element is addressed, so an era of 0 gives null and not a
  // read outside the table.
  return row < std::size(kOutlines) && era >= 1 && era <= kEraCount ? &kOutlines[row][era - 1] : nullptr;
}

const Building* FindBuilding(TrainKind chain, int era, std::string_view name) {
  return FirstOf(kBuildings, [&](const Building& row) {
    // The cheap comparisons come first, so the name is searched only for rows of the right chain
    // and era.
    return row.chain == chain && row.era == era && Contains(name, row.namePiece);
  });
}

// The level id must match in full, while the name need only contain the piece: a row for level1
// does not fit level10, yet station1 would fit a name with station10.
const Station* FindStation(std::string_view levelId, std::string_view name) {
  return FirstOf(kStations,
                 [&](const Station& row) { return row.levelId == levelId && Contains(name, row.namePiece); });
}

}  // namespace pomvel::game::TapAreaShapes
