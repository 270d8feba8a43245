#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_loading_screen.h"

namespace pomvel::game {

Template LoadingScreen() {
  const Widgets content = {Picture("loading_train") | Bobs({0, 4}), ProgressBar("bar_inner")};
  return Dialog("UILoadingScreen", content) | Inactive() | With<UILoadingScreen>([](UILoadingScreen& screen) {
           screen.BarInner = screen.Object().Descendant("bar_inner");
         });
}

}  // namespace pomvel::game
