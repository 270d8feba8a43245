/*
 * Builds the welcome page: a logo above a card with the terms, a checkbox and an accept button. A
 * click on the button goes straight to UIWelcome, while Wire hands the component both controls and
 * reports changes of the checkbox to it.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_welcome.h"

namespace pomvel::game {
namespace {

Widget Terms() {
  return Card({
             Title() | Says("welcome_title"),
             Text() | Says("welcome_text"),
             Panel({Note() | Says("welcome_terms")}),
             Row({Checkbox("toggle_terms"), Heading() | Says("welcome_agree")}),
             GoButton("button_accept") | Says("welcome_accept") | Calls(&UIWelcome::OnClick),
         }) |
         Padding(theme::kGapLarge + theme::kGapSmall);
}

void Wire(UIWelcome& welcome) {
  // These names must match those given in Terms; the toggle is dereferenced below without a check.
  welcome.AcceptToggle = welcome.Object().Descendant("toggle_terms").Find<ui::Toggle>();
  welcome.AcceptButton = welcome.Object().Descendant("button_accept").Find<ui::Button>();
  // OnToggle is not passed the new value.
  welcome.AcceptToggle->Changed.Connect(welcome, [&welcome](bool) { welcome.OnToggle(); });
}

}  // namespace

Template WelcomeScreen() {
  return Page("UIWelcome", {Spacer(), Centered(Picture("logo")), Spacer(), Terms(), Spacer()}) | With<UIWelcome>(Wire) |
         Inactive();
}

}  // namespace pomvel::game
