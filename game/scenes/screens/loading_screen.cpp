/*
 * Builds the loading page, with a bobbing train and a progress card held in the middle by a spacer
 * at either end. The setup lambda looks up `loading_bar` by name and stores it in `BarInner`.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_loading_screen.h"

namespace pomvel::game {

Template LoadingScreen() {
  return Page("UILoadingScreen",
              {
                  Spacer(),
                  Centered(Picture("loading_train") | Bobs({0, 4})),
                  Card({Heading() | Says("loading_catch_up"), ProgressBar("loading_bar", "bar_raspberry")}),
                  Spacer(),
              }) |
         With<UILoadingScreen>(
             [](UILoadingScreen& screen) { screen.BarInner = screen.Object().Descendant("loading_bar"); }) |
         Inactive();
}

}  // namespace pomvel::game
