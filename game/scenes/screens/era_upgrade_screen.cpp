/*
 * Builds the dialog for moving on to the next era. The requirements panel starts empty, and Lists
 * pairs it by name with the row template from which its entries are made. The dialog is hidden at
 * first.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_era_upgrade.h"

namespace pomvel::game {
namespace {

Widget RequirementRow() {
  // The tick lies over the checkbox as an object of its own, so an unmet requirement can hide the
  // tick and still show the box.
  const Widget tick = Picture("checkbox_tick", 34) | Named("requirement_reached_check");
  return Row({Stack({Picture("checkbox", 34), tick}), Heading("requirement_text") | LeftAligned() | Grow()})
             .Renamed("era_requirement_row") |
         Root();
}

}  // namespace

Template EraUpgradeScreen() {
  return Dialog("UIEraUpgrade",
                {
                    Title("title_main"),
                    Centered(Sunburst(Icon("image_main", 200) | Bobs({0, 4}), 220)),
                    Text() | Says("era_upgrade_hint"),
                    Panel({}).Renamed("requirements") | Padding({24, 12}),
                    GoButton("button_era_upgrade", {Picture("icon_era", 34), ButtonText("button_era_upgrade_text")}) |
                        Sends("eraUpgrade"),
                    CloseButton() | Sends("close"),
                }) |
         Lists<UIEraUpgradeRequirementList>(RequirementRow(), "requirements") | With<UIEraUpgrade>() | Inactive();
}

}  // namespace pomvel::game
