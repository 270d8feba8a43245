#include <fmt/format.h>

#include "tools/baker/world/level_art.h"
#include "tools/baker/world/modeller/projection.h"
#include "tools/baker/world/world_pictures.h"

namespace pomvel::baker {
namespace {

constexpr int kEras = 4;
constexpr ivec2 kPortraitSize(300, 240);

/// How the train is drawn for one of the game's direction indices.
struct Facing {
  /// Degrees about z; 0 heads to the lower right and 90 to the upper right.
  float heading;
  /// Undoes the turn that the game gives this index.
  float tilt = 0;
};

/// The game takes the direction against the motion, scales its y by -0.5, and cuts the angle into 15 steps of 24
/// degrees. On the ground those steps are very uneven. Where one holds a heading that straight track follows, the train
/// is drawn at that heading; otherwise at the middle of the step.
constexpr Facing kFacings[] = {{180, -6.76f}, {156}, {144}, {135},        {130}, {121}, {90}, {45},
                               {0},           {-31}, {-40}, {-45, -6.9f}, {-54}, {-66}, {-90}};

}  // namespace

void AddTrains(Catalogue& catalogue, const LevelArt& level) {
  for (size_t kind = 0; kind < level.chains.size(); ++kind) {
    const Chain& chain = level.chains[kind];
    // A line shows the very first kind of train until it has found out its own, whatever the level.
    const std::string set = level.index == 0 && kind == 0 ? "static" : level.Set();
    for (int era = 1; era <= kEras; ++era) {
      for (size_t index = 0; index < std::size(kFacings); ++index) {
        for (bool loaded : {false, true}) {
          const auto [heading, tilt] = kFacings[index];
          catalogue.push_back(ModelPicture(
              fmt::format("{}_area{}_vehicles{}_{}{}", level.Prefix(), era, kind + 1, loaded ? "loaded_" : "", index),
              set, Train(era, chain.freight, loaded, heading),
              {.samples = 2, .tilt = tilt, .ownShadows = false, .groundShadow = false}));
        }
      }
      catalogue.push_back(
          {.name = chain.name + std::to_string(era),
           .size = kPortraitSize,
           .trim = true,
           .paint = [train = Train(era, chain.freight, true, 10)](Canvas& canvas) { DrawFitted(canvas, train); }});
    }
  }
}

}  // namespace pomvel::baker
