/*
 * Builds the large surfaces of a screen from smaller widgets. Dialogs, subdialogs and sheets lay
 * one LargeCard column over a scrim or an empty widget in a full-size Layer; a page lays a
 * phone-wide column over the backdrop. Root is the last step of a dialog, sheet or page, because
 * it registers the entries that it finds below.
 */
#include "game/scenes/theme/windows.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/app/assets/asset_manager.h"
#include "game/scenes/theme/containers.h"
#include "game/scenes/theme/motions.h"
#include "game/scenes/theme/pictures.h"
#include "game/scenes/theme/wiring.h"

namespace pomvel::game {
namespace {

/// Includes what the card's shadow takes of its rectangle.
constexpr Insets kCardPadding{28, 22, 28, 32};
// A sheet is anchored 36 units below the screen edge, so its bottom padding of 20 + 36 = 56 leaves
// 20 units visible under the content.
constexpr Insets kSheetPadding{28, 22, 28, 20 + theme::kSheetHem};
constexpr float kCardSpacing = 14;
constexpr float kDialogWidth = 510;
constexpr float kHighestCard = 910;
constexpr float kDialogRise = 60;
constexpr float kSheetRise = 420;
constexpr int kBackdropTiles = 9;

// An always-loaded sprite wins; the asset manager is asked only on a miss, so it need not exist
// for the others.
Ref<Sprite> InlineSprite(std::string_view name) {
  const Ref<Sprite> sprite = theme::FindSprite(name);
  return sprite ? sprite : AssetManager::Instance()->GetSprite(name);
}

Widget Surroundings(Around around) { return around == Around::kDimmed ? Scrim() | FadesIn() : Widget(); }

Widget LargeCard(Widgets children, float width) {
  return Column(std::move(children)).Renamed("card") | Skin("card") | Padding(kCardPadding) | Spacing(kCardSpacing) |
         Width(width) | MaxHeight(kHighestCard);
}

/// Spans the parent's height, `x` right of its middle.
Step PhoneWide(float x = 0) {
  return [=](SceneObject& object) {
    Stretched()(object);
    ui::RectTransform& rect = ui::RectTransform::Of(object);
    // Both anchors now sit on the parent's middle line, so the size delta's x is the whole width,
    // 540, while y = 0 adds nothing to the parent's height.
    rect.SetAnchors(anchor::kBottom, anchor::kTop);
    rect.SetSizeDelta({theme::kScreenWidth, 0});
    rect.SetAnchoredPosition({x, 0});
  };
}

}  // namespace

Widget ScreenCanvas(Widgets layers) {
  return Box("Canvas", std::move(layers)) |
         With<ui::Canvas>([](ui::Canvas&) { ui::Label::SetSpriteResolver(InlineSprite); });
}

Widget Layer(std::string name, Widgets children) { return Box(std::move(name), std::move(children)) | Stretched(); }

Widget Scrim() { return Layer("scrim") | Filled(theme::kScrim); }

Widget Backdrop() {
  Widgets tiles;
  // Integer division drops the fraction: 9 / 2 gives 4, so i runs from -4 to 4 and nine tiles of
  // 540 units span 4860, centred. An even count would yield one tile more than it says.
  for (int i = -kBackdropTiles / 2; i <= kBackdropTiles / 2; ++i) {
    tiles.push_back(Box("tile") | Skin("backdrop") | PhoneWide(static_cast<float>(i) * theme::kScreenWidth));
  }
  return Layer("backdrop", std::move(tiles));
}

Widget Dialog(std::string name, Widgets children, Around around) {
  return Subdialog(std::move(name), std::move(children), around) | Root();
}

Widget Subdialog(std::string name, Widgets children, Around around) {
  const Widget card = LargeCard(std::move(children), kDialogWidth) | Anchored(anchor::kCenter) | Rises(kDialogRise);
  return Layer(std::move(name), {Surroundings(around), card});
}

Widget Sheet(std::string name, Widgets children, Around around) {
  const Widget card = LargeCard(std::move(children), theme::kScreenWidth) | Padding(kSheetPadding) |
                      Anchored(anchor::kBottom, {0, -theme::kSheetHem}) | Rises(kSheetRise);
  return Layer(std::move(name), {Surroundings(around), card}) | Root();
}

Widget Page(std::string name, Widgets children) {
  const Widget column = Column(std::move(children)) | Padding(theme::kGapLarge) | Spacing(kCardSpacing) | PhoneWide();
  return Layer(std::move(name), {Backdrop(), column}) | Root();
}

}  // namespace pomvel::game
