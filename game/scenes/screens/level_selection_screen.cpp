/*
 * Builds the level map from a table of islands. Each table row yields a path picture and an island
 * stack, both named after the level id and both inactive at first. A click on an island or on its
 * enter button passes that id to `UILevelSelection::OnClickLevel`. Unlock requirements have two
 * places: a small card beside the island and a popup with larger rows.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_level_selection.h"

namespace pomvel::game {
namespace {

/// Positions count from the middle of the screen.
struct IslandPlace {
  // Becomes the suffix of the object names, as in `island_level0` and `path_level0`, and is also
  // what `OnClickLevel` receives, so changing it changes both.
  const char* levelId;
  const char* sprite;
  Vec2 position;
  /// The middle of the track that leads here from the island before; the first comes from the edge.
  Vec2 path;
};

constexpr IslandPlace kIslands[] = {
    {"level0", "level_island0", {-105, -250}, {105, -412}},
    {"level1", "level_island1", {105, 10}, {70, -160}},
    {"level2", "level_island2", {-105, 270}, {-90, 90}},
};
constexpr float kRequirementsWidth = 200;

// Both the small and the large requirement row use this bar, and they name their icon and text
// alike, so a `UILevelUnlockRequirementList` finds the same child names in either.
Widget RequirementBar() { return ProgressBar("requirement_progress", "bar_gold", "requirement_text"); }

/// Beside an island.
Widget SmallRequirementRow() {
  const Widget texts =
      Column({Note("required_text") | LeftAligned() | OneLine(), RequirementBar()}) | Spacing(2) | Grow();
  return Row({Icon("requirement_icon", 32), texts}).Renamed("level_requirement_small") | Spacing(4) | Root();
}

// The lambda keeps its own copy of the id, because it runs on a click, long after the reference
// passed in here may have ended.
Step Enters(const std::string& id) {
  return Calls<UILevelSelection>([id](UILevelSelection& map) { map.OnClickLevel(id); });
}

Widget Path(const IslandPlace& place) {
  // Mirrors the track picture for islands left of the middle. `level0` at x = -105 gets the scale
  // -1, `level1` at x = 105 keeps 1.
  const bool leadsLeft = place.position.x < 0;
  return Picture("level_path") | Named(std::string("path_") + place.levelId) | Anchored(anchor::kCenter, place.path) |
         Scaled({leadsLeft ? -1 : 1, 1, 1}) | Inactive();
}

Widget Island(const IslandPlace& place) {
  // The offset below is relative to the island. For `level0` it is 255, which puts the card's
  // centre at -105 + 255 = 150; for `level1` it is -255, giving 105 - 255 = -150. Both land on the
  // far side of the screen's middle.
  const std::string id = place.levelId;
  // What belongs to an island lies on the open water beside it.
  const Vec2 beside{place.position.x < 0 ? 255 : -255, 0};
  const Widget name = Pill({Heading("requirement_desc_" + id)}) | Padding({18, 4}) | Anchored(anchor::kBottom, {0, 4});
  const Widget picture =
      Picture(place.sprite)
          .Holding({
              Picture("icon_lock", 76) | Named("icon_lock_" + id) | Anchored(anchor::kCenter, {0, 20}),
              name,
          });
  // The requirements card and the enter button share one spot beside the island, so showing both
  // would overlap them. The outline is untouchable so that it takes no clicks meant for the
  // picture.
  return Stack({
             Picture("level_outline") | Named("outline_" + id) | Anchored(anchor::kCenter, {0, -30}) | Untouchable(),
             picture | Named("button_" + id) | Pressable() | Enters(id),
             Card({}) | Named("requirements_" + id) | Padding({8, 8, 12, 11}) | Spacing(4) |
                 Width(kRequirementsWidth + 16) | Anchored(anchor::kCenter, beside) |
                 Lists<UILevelUnlockRequirementList>(SmallRequirementRow()),
             GoButton("enter_button_" + id) | Says("level_map_enter") | Anchored(anchor::kCenter, beside) | Pulses() |
                 Enters(id),
         }) |
         Named("island_" + id) | Anchored(anchor::kCenter, place.position) | Inactive();
}

Widget RequirementPopup() {
  // The requirement rows go into the panel renamed `popup_requirements`; the name given to `Lists`
  // has to match it.
  return Subdialog("requirement_popup",
                   {
                       Title("requirement_popup_title"),
                       Text() | Says("level_map_locked"),
                       Panel({}).Renamed("popup_requirements"),
                       QuietButton("button_requirements_ok") | Says("level_map_ok") | Sends("close"),
                       CloseButton() | Sends("close"),
                   }) |
         Entry("requirement_popup") | Lists<UILevelUnlockRequirementList>(LevelRequirementRow(), "popup_requirements") |
         Closable() | Inactive();
}

}  // namespace

Widget LevelRequirementRow() {
  const Widget texts = Column({Heading("required_text") | LeftAligned(), RequirementBar()}) | Spacing(4) | Grow();
  return Row({Icon("requirement_icon", 64), texts}).Renamed("level_requirement_large") | Root();
}

Template LevelSelectionScreen() {
  Widgets map;
  // The paths are added in a loop of their own so that every island comes after every path in the
  // layer, not just after its own.
  for (const IslandPlace& place : kIslands) map.push_back(Path(place));
  for (const IslandPlace& place : kIslands) map.push_back(Island(place));
  return Layer("UILevelSelection",
               {
                   Layer("islands", std::move(map)),
                   Ribbon() | Says("level_map_title") | Anchored(anchor::kTop, {0, -14}),
                   QuietButton("button_back", {Picture("glyph_back", 24) | Tinted(theme::kChocolate),
                                               Heading() | Says("level_map_back")}) |
                       Anchored(anchor::kBottomLeft, {16, 16}) | Calls(&UILevelSelection::OnClickBack),
                   RequirementPopup(),
               }) |
         Skin("level_map") | Root() | With<UILevelSelection>() | Inactive();
}

}  // namespace pomvel::game
