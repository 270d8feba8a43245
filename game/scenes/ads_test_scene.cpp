/*
 * Builds a small scene for trying out rewarded videos, with one button for each of two placements.
 * The template creates the behaviours, the page, the hidden overlay and the video screen; Wire
 * then joins them, finding behaviours by type and widgets by name. Ads receives the overlay, and
 * AdsTest receives the buttons with the placements that belong to them.
 */
#include "engine/ui/button.h"
#include "game/app/ads.h"
#include "game/app/ads_test.h"
#include "game/app/kraken.h"
#include "game/app/translation/tr.h"
#include "game/scenes/scenes.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "services/config/config_binder.h"

namespace pomvel::game {
namespace {

// Each placement is used twice, as the caption of its button and as the id given to AdsTest, so a
// button always shows what it asks for.
constexpr const char* kPlacement1 = "rewardedVideo";
constexpr const char* kPlacement2 = "rewardedVideoZone";

/// The video has texts, and this scene has no bootstrapper to load them.
class Texts final : public SceneBehaviour {
 public:
  void OnStart() override {
    ConfigBinder& binder = ConfigBinder::Get();
    // The source is added before Preload, and the table is read only after both.
    binder.AddSource("Configs", false);
    binder.Preload();
    TR::SetTranslations(TRSettings{}, binder.Read<TR::Table>("loca_en"));
  }
};

Widget VideoButton(std::string name, const std::string& placement) {
  // The name is what Wire looks the button up by, while the placement is merely shown here.
  return GoButton(std::move(name), {Picture("icon_video", theme::kIconSmall), ButtonText() | Reads(placement)});
}

Widget TestPage() {
  return Page("AdsTest", {
                             Spacer(),
                             Card({
                                 Title() | Reads("Ad test"),
                                 Text() | Reads("Each button asks for the video of its placement."),
                                 VideoButton("button_video_1", kPlacement1),
                                 VideoButton("button_video_2", kPlacement2),
                             }),
                             Spacer(),
                         });
}

Widget LockOverlay() {
  // It starts inactive and covers the page with a scrim once it is switched on. Wire finds it by
  // this name.
  return Layer("LockOverlay", {Scrim(), Picture("icon_spinner") | Anchored(anchor::kCenter) | Spins(1)}) | Inactive();
}

void Wire(SceneObject& scene) {
  scene.FindInChildren<Ads>()->LockOverlay = scene.Descendant("LockOverlay");

  AdsTest& test = *scene.FindInChildren<AdsTest>();
  // These names must match the ones in TestPage, because the result of the lookup is used without
  // a check.
  test.Button1 = scene.Descendant("button_video_1").Find<ui::Button>();
  test.Button2 = scene.Descendant("button_video_2").Find<ui::Button>();
  test.PlacementId1 = kPlacement1;
  test.PlacementId2 = kPlacement2;
  test.GameIdAndroid = "1000001";
  test.GameIdIos = "1000002";
}

}  // namespace

Template AdsTestScene() {
  // Wire is applied to the whole template, since it needs the Ads object and the canvas to exist
  // side by side.
  return Template("ads-test",
                  {
                      Template("Ads") | With<Texts>() | With<Ads>() | With<AdsTest>(),
                      Template("Kraken") | With<Kraken>([](Kraken& kraken) { kraken._secretkey.assign(64, 0); }),
                      ScreenCanvas({TestPage(), LockOverlay(), VideoScreen()}),
                  }) |
         Wire;
}

}  // namespace pomvel::game
