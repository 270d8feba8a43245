/*
 * Lays out the HUD's row of five buttons. The map button calls `App::OnBack` and the tech button
 * flips its `UIToggle`; the other three come from functions declared in `screens.h`.
 */
#include "game/app/app.h"
#include "game/app/tutorial_object.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_toggle.h"
#include "game/ui/screens/ui_tech_tree.h"

namespace pomvel::game {
namespace {

constexpr int kTechButtonTutorialId = 15;
/// Room for the captions, which hang below their buttons.
constexpr Insets kPadding{14, 0, 14, 20};

/// The canvas gives its toggle the tech-tree screen.
Widget TechButton() {
  // The counter dot is a child of the button and starts inactive. `UIButtonTechtree`, the toggle
  // and the tutorial target all sit on the button itself, so they share one object.
  return HudButton("button_tech", "icon_tech", "hud_tech")
             .Holding({CounterDot("achievement_finished_indicator", "achievement_finished_indicator_text") | Pulses() |
                       Inactive()}) |
         Root() | With<UIButtonTechtree>() | With<UIToggle>() | Calls(&UIToggle::Toggle) |
         With<TutorialObject>([](TutorialObject& target) { target.tutorialObjectId = kTechButtonTutorialId; }) |
         TellsTutorial("tech");
}

}  // namespace

Template MenuBar() {
  return Row({
                 HudButton("button_map", "icon_map", "hud_map") | Calls<App>([](App& app) { app.OnBack(); }),
                 TechButton(),
                 BoostersButton(),
                 TimeWarpButton(),
                 ShopButton(),
             })
             .Renamed("MenuBar") |
         Padding(kPadding) | Spacing(30);
}

}  // namespace pomvel::game
