/*
 * Builds the fixed scenery of the world as one template and fills the singleton at its root from
 * its own children. The children are declared first, and the filling step then finds the masks and
 * outlines by the names "Masks" and "Outlines", so those names must agree in both places. Masks
 * and outlines start switched off; the singleton only holds references to them.
 */
#include "game/scenes/world/level_scenery.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "game/app/pomvel_singleton.h"
#include "game/scenes/world/world_picture.h"
#include "game/ui/world/map_popup.h"

namespace pomvel::game {
namespace {

// Greater depths lie farther back: the ground is behind the ring, and the mist is in front of
// both.
constexpr float kGroundDepth = 10;
constexpr float kSelectionDepth = 4;
constexpr float kMaskDepth = -6;
constexpr int kOutlineCount = 13;

/// A ring on the ground, under whatever stands there.
Template Selection() {
  return Template("Selection", {WorldPicture("selection") | At({0, 0, kSelectionDepth})}) | Inactive();
}

// The endless radius leaves no spot on the map outside the ground's tap area.
Template Ground() {
  return Template("Ground") | At({0, 0, kGroundDepth}) | With<GroundClickarea>() |
         With<CircleCollider2D>([](CircleCollider2D& all) { all.Radius = std::numeric_limits<float>::infinity(); });
}

/// Banks of mist down both sides of the island.
Template Mask(const std::string& sprite) {
  // Two columns of six make twelve banks, 30 units apart from one to the next. The root bears the
  // same name as its banks, because `WorldPicture` names an object after its sprite.
  std::vector<Template> banks;
  for (const float x : {-7, 79}) {
    for (const float y : {-92, -62, -32, -2, 28, 58}) banks.push_back(WorldPicture(sprite) | At({x, y, kMaskDepth}));
  }
  return Template(sprite, banks) | Inactive();
}

/// The buildings all have the same footprint.
Template Outline() {
  return Template("outline") | With<EdgeCollider2D>([](EdgeCollider2D& outline) {
           // The first point comes again at the end to close the diamond, which is 2 wide and 1.4
           // high.
           outline.Points = {{-1, 0}, {0, 0.7f}, {1, 0}, {0, -0.7f}, {-1, 0}};
         });
}

// Needs the children of the data's object to exist already. The names are listed as they stand,
// three to a row, and their order is the order of the container.
void FillLevelData(PomvelSingleton& data) {
  // clang-format off
  data.nodeNameContainer = {
      "lumberjack", "sawmill", "joinery",
      "farm2",      "bakery2", "patisserie2",
      "farm3",      "bakery3", "patisserie3",
      "farm4",      "bakery4", "patisserie4",
      "sugar1",     "jelly1",  "candy1",
      "sugar2",     "jelly2",  "candy2",
      "sugar3",     "jelly3",  "candy3",
      "sugar4",     "jelly4",  "candy4",
      "nuts1",      "choco1",  "bars1",
      "nuts2",      "choco2",  "bars2",
      "nuts3",      "choco3",  "bars3",
      "nuts4",      "choco4",  "bars4",
  };
  // clang-format on
  for (const float angle : {-33, -52, -72, -90, -100, -116, -153, 180, 153, 116, 100, 83, 72, 52, 27, 0}) {
    // The sixteen placements share one offset and differ only in their turn about z.
    data.shadowPlacements.push_back({.shadowPosition{0.1f, -0.05f, 0.005f}, .shadowRotation{0, 0, angle}});
  }
  // The masks are taken in the order of the children, so `levelMasks[0]` is "level_mask0".
  for (SceneObject* mask : data.Object().Descendant("Masks").Children()) data.levelMasks.emplace_back(mask);
  data.clickAreas = data.Object().Descendant("Outlines").FindAllInChildren<EdgeCollider2D>();
}

}  // namespace

Template LevelScenery() {
  return Template("LevelScenery",
                  {
                      Selection(),
                      Ground(),
                      Template("Masks", {Mask("level_mask0"), Mask("level_mask1"), Mask("level_mask2")}),
                      Template("Outlines", std::vector(kOutlineCount, Outline())) | Inactive(),
                  }) |
         With<PomvelSingleton>(FillLevelData);
}

}  // namespace pomvel::game
