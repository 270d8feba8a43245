/*
 * Puts together the complete look of three levels, one builder for each, and hands them out as a
 * list. A builder mixes named paints with colours of its own, and takes ready-made sweets and
 * props, which it resizes and moves to suit their new use. Position inside the arrays carries
 * meaning: the level map shows the first landmark, the first trade and the freight of the last
 * chain, and draws its fir in the fourth leaf colour. Nothing is kept between calls, so each call
 * of Levels builds all the models again.
 */
#include "tools/baker/world/level_art.h"

#include "tools/baker/world/models/paints.h"
#include "tools/baker/world/models/props.h"
#include "tools/baker/world/models/sweets.h"

namespace pomvel::baker {
namespace {

using namespace paint;
using namespace sweets;

// The second crop shows why the order of placements matters. Its dome is rolled by 180 degrees
// about the origin and only then lifted by .52, so it hangs upside down above the ball. Lifted
// first, it would be rolled to .52 below the ground.
LevelArt Meadow() {
  // Designated initialisers have to follow the order in which LevelArt and Landscape declare their
  // fields. A field that is left out would still compile, with a default value, if its type has
  // one.
  return {
      .index = 0,
      .landscape = {.grass = Rgb(0x9AD765),
                    .lushGrass = Rgb(0x74C65A),
                    .paleGrass = Rgb(0xC0E677),
                    .sponge = kBiscuit,
                    .filling = kBerry,
                    .icing = kIcing,
                    .ballast = Rgb(0xEBD9B0),
                    .pond = Rgb(0x6CCBEB),
                    .mist = Rgb(0xF2FBFF),
                    .leaves = {kLeaf, Rgb(0x7CC943), Rgb(0xFFB1CD), kPine},
                    .fruit = kCherry,
                    .petals = {kIcing, kPink, kButter}},
      .livery = {.wall = kVanilla, .roof = kBerry, .accent = kTeal},
      .trades = MeadowTrades(),
      .chains = {{{"EggsMilk", {kHoney, {Egg(), Churn(), Butter(), Beehive()}}},
                  {"Pastry", {kMint, {Pancakes().Scaled(.85, .85, 1.1), Croissant(), Waffle(), Pie()}}},
                  {"Pomvel", {kBerry, {Cupcake(), Doughnut(), Cake(), WeddingCake()}}}}},
      .crops = {Sheaf().Scaled(1.25), Model{Ball(.2, kLeaf).Up(.08), Dome(.13, .25, kCherry).Rolled(180).Up(.52)}},
      .landmarks = {Cupcake().Scaled(1.9), Lollipop(kBerry).Scaled(2.2), Doughnut().Scaled(1.7)},
  };
}

// The strawberry among the crops is shrunk before it is moved, so its offset stays at .12; the
// other way round it would shrink to .036. It moves towards +x and -y, the two sides that the
// viewer sees, so the bush does not hide it.
LevelArt Orchard() {
  return {
      .index = 1,
      .landscape = {.grass = Rgb(0x7FD6A4),
                    .lushGrass = Rgb(0x58C396),
                    .paleGrass = Rgb(0xAEE8B2),
                    .sponge = kBlush,
                    .filling = kPlum,
                    .icing = kPink,
                    .ballast = Rgb(0xF3DFE2),
                    .pond = Rgb(0xF78DB8),
                    .mist = Rgb(0xFFEAF6),
                    .leaves = {Rgb(0x2FAA7C), kLilac.Darker(.04), kPink, Rgb(0x2B8F8E)},
                    .fruit = kBerry,
                    .petals = {kIcing, kPlum, kBerry}},
      .livery = {.wall = kIcing, .roof = kPlum, .accent = kBerry},
      .trades = OrchardTrades(),
      .chains = {{{"Sugar", {kTeal, {SugarCubes(), Strawberry(), Blueberries(), Cherries()}}},
                  {"Jelly",
                   {kButter, {Jelly(kCherry).Scaled(.85, .85, 1), JamJar(), GummyBear(kOrange), JellyBeans()}}},
                  {"Candy", {kPink, {Bonbon(kBerry), Lollipop(kBerry), CandyCane(), CandyFloss()}}}}},
      .crops = {Model{Ball(.22, kPine).Up(.1), Strawberry().Scaled(.3).At(.12, -.12, .12)},
                Dome(.22, .55, Dots(kPlum, kLilac, .12))},
      .landmarks = {CandyCane().Scaled(2.3), Lollipop(kOrange).Scaled(2.2), Jelly(kBerry).Scaled(1.8)},
  };
}

// Landmarks are sized for the countryside, and the level map scales the first of them again: the
// truffle's 1.8 becomes 1.8 * .8 = 1.44 there, before the whole island is fitted to its picture.
LevelArt Hills() {
  return {
      .index = 2,
      .landscape = {.grass = Rgb(0xD3C765),
                    .lushGrass = Rgb(0xB2BC58),
                    .paleGrass = Rgb(0xEDCF74),
                    .sponge = kCocoa,
                    .filling = kVanilla,
                    .icing = kCaramel,
                    .ballast = Rgb(0xF5E6C4),
                    .pond = Rgb(0x94573A),
                    .mist = Rgb(0xFFF3DC),
                    .leaves = {kOrange, Rgb(0xDB5140), Rgb(0xF8B62D), Rgb(0x4C8A55)},
                    .fruit = kCocoa,
                    .petals = {kIcing, kOrange, kCherry}},
      .livery = {.wall = kVanilla, .roof = kTeal, .accent = kOrange},
      .trades = HillTrades(),
      .chains = {{{"Nuts", {kPine, {Peanut(), Hazelnut().Scaled(.9), Almond(), Pistachio()}}},
                  {"ChocoBlocks", {kSky, {ChocolateBlock(), Nougat(), Bunny(), Truffle()}}},
                  {"CandyBars",
                   {kGold,
                    {WrappedBar(kCherry, Dots(kCocoa, kBiscuit, .16)), WrappedBar(kBlue, Grid(kBiscuit, kCaramel, .12)),
                     IceBar(), WrappedBar(kGold, Grid(kCocoa, kDarkCocoa, .2))}}}}},
      .crops = {Pumpkin(), Sheaf().Scaled(1.25)},
      .landmarks = {Truffle().Scaled(1.8), Toadstools(kCherry).Scaled(2.6), ChocolateBlock().Scaled(1.9)},
  };
}

}  // namespace

// The list runs in order of index. Names are made from the index field and not from the position
// here, so two levels with the same index would produce pictures of the same name.
std::vector<LevelArt> Levels() { return {Meadow(), Orchard(), Hills()}; }

}  // namespace pomvel::baker
