/*
 * Shows the title page and moves on to the main scene. The page holds a logo and a loading bar
 * that starts hidden; StartLoading hands the bar's slider to the loader and then queues the load,
 * so the loader has its slider before it begins.
 */
#include "engine/ui/slider.h"
#include "game/app/load_next_scene.h"
#include "game/scenes/scenes.h"
#include "game/scenes/theme/blocks.h"

namespace pomvel::game {
namespace {

// LoadScene takes an index, so this has to follow the order of the scenes.
constexpr int kMainSceneIndex = 1;

/// A train rides on the end of the filling.
Widget LoadingBar() {
  // The train's pivot is at its bottom and sits half a bar height above the centre, which stands
  // it on the bar's upper edge.
  return Box("loading_bar",
             {
                 Box("track") | Skin("bar_track") | Stretched(),
                 Box("fill") | Skin("bar_raspberry") | Stretched(),
                 Picture("loading_train") | Anchored(anchor::kCenter, {0, theme::kBarHeight / 2}) |
                     Pivot(anchor::kBottom),
             }) |
         Size(340, theme::kBarHeight) | Untouchable() | Inactive() | With<ui::Slider>([](ui::Slider& bar) {
           bar.Fill = ui::RectTransform::Of(bar.Object().Descendant("fill"));
           bar.Knob = ui::RectTransform::Of(bar.Object().Descendant("loading_train"));
         });
}

Widget TitlePage() {
  return Page("Title", {
                           Spacer(),
                           Centered(Picture("logo")),
                           Spacer(),
                           Centered(LoadingBar()),
                           Spacer(),
                       });
}

void StartLoading(SceneObject& scene) {
  LoadNextScene& loader = *scene.FindInChildren<LoadNextScene>();
  // The bar is still inactive here, and a search of active objects alone would miss it.
  loader.slider = scene.FindInChildren<ui::Slider>(Search::kIncludingInactive);
  // A delay of 0 puts the load off until the wiring is done, instead of starting it in the middle.
  loader.CallAfter(0, [&loader] { loader.LoadScene(kMainSceneIndex); });
}

}  // namespace

Template FirstScene() {
  return Template("first", {FunnelSender(), Template("Loader") | With<LoadNextScene>(), ScreenCanvas({TitlePage()})}) |
         StartLoading;
}

}  // namespace pomvel::game
