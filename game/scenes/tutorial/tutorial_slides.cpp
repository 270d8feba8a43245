/*
 * Builds the tutorial dialog: three slides stacked in one place, each inactive at first, and a
 * button that calls UITutorial::OnClickNext. The dialog itself starts inactive too.
 */
#include "game/scenes/theme/blocks.h"
#include "game/scenes/tutorial/tutorial_screens.h"
#include "game/ui/screens/ui_tutorial.h"

namespace pomvel::game {
namespace {

/// `name` is the picture's, and the stem of the text keys.
Widget Slide(const std::string& name) {
  return Column({Title() | Says(name + "_title"), Centered(Picture(name)), Text() | Says(name + "_text")})
             .Renamed(name) |
         FadesIn() | Inactive();
}

}  // namespace

Template TutorialSlides() {
  return Dialog("UITutorial",
                {
                    Stack({Slide("slide_1"), Slide("slide_2"), Slide("slide_3")}).Renamed("slides"),
                    GoButton("button_next") | Says("slide_next") | Calls(&UITutorial::OnClickNext),
                }) |
         With<UITutorial>([](UITutorial& tutorial) {
           // The steps take the order of the stack's children, so slide_1 comes first, and a slide
           // added to the stack joins without a change here.
           const auto slides = tutorial.Object().Descendant("slides").Children();
           tutorial.steps.assign(slides.begin(), slides.end());
         }) |
         Inactive();
}

}  // namespace pomvel::game
