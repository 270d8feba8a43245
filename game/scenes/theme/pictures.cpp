/*
 * Makes images, bars, badges and dividers, and the steps that give a widget its sprite or colour.
 * Skin is the base of most of them: it finds or adds the image and sets the sprite, so applying it
 * again swaps the picture. Steps that read or tint an image come after the one that provides it.
 */
#include "game/scenes/theme/pictures.h"

#include "engine/ui/image.h"
#include "game/scenes/theme/containers.h"
#include "game/scenes/theme/motions.h"
#include "game/scenes/theme/texts.h"
#include "game/scenes/theme/wiring.h"

namespace pomvel::game {
namespace {

constexpr float kBarRim = 2;
constexpr float kLabelledBarHeight = 26;
constexpr float kDotSize = 26;
constexpr float kDotOverhang = 4;
constexpr float kDividerHeight = 2;
/// The rays fade out towards their rim, so they may reach beyond their room.
constexpr float kRayOverhang = 1.25f;

}  // namespace

Widget Icon(std::string name, float size) {
  return Box("icon") | Named(std::move(name)) | Size(size, size) |
         With<ui::Image>([](ui::Image& image) { image.KeepsAspect = true; });
}

Widget Picture(std::string sprite) {
  // Skin goes first because the size is read from the sprite it sets. With no sprite the size is
  // 0.
  return Box(sprite) | Skin(sprite) | Set<ui::Image>([](ui::Image& image) {
           const Vec2 size = image.GetSprite() ? image.GetSprite()->Size() : Vec2(0);
           Size(size.x, size.y)(image.Object());
         });
}

Widget Picture(std::string sprite, float size) { return Icon({}, size).Renamed(sprite) | Shows(sprite); }

Widget ProgressBar(std::string name, std::string filling) {
  // The pivot is on the left, so scaling along x fills the bar from that end. The rim of 2 leaves
  // the track visible around it.
  const Widget fill = Box("fill") | Named(name) | Skin(filling) | Stretched(kBarRim) | Pivot(anchor::kLeft);
  return Box(name + "_track", {fill}) | Skin("bar_track") | Height(theme::kBarHeight);
}

Widget ProgressBar(std::string name, std::string filling, std::string labelName) {
  // The label is added after the fill, so it lies over it, and the new height replaces that of the
  // plain bar.
  return ProgressBar(name, filling).Holding({Outlined(labelName, theme::kTextSmall) | Stretched({theme::kGap, 0})}) |
         Height(kLabelledBarHeight);
}

Widget CounterDot(std::string name, std::string labelName) {
  // A number up to 12 wide fits the least width of 26 with 7 of padding on each side, which keeps
  // the dot as wide as high; a longer one widens it.
  return Row({Amount(labelName) | TextSize(theme::kTextSmall) | Ink(colors::kWhite)}) | Named(name) | Skin("dot_red") |
         Padding({7, 0}) | MinWidth(kDotSize) | Height(kDotSize) | Anchored(anchor::kTopRight, Vec2(kDotOverhang));
}

Widget Divider() { return Box("divider") | Filled(theme::kCaramel) | Height(kDividerHeight); }

Widget Sunburst(Widget picture, float size) {
  // For a size of 180 the rays are 225 wide, so they reach 22.5 past the box on each side without
  // making it larger. They are untouchable, so that this overhang takes no taps.
  const Widget rays = Picture("rays", size * kRayOverhang) | Tinted(theme::kGold.WithAlpha(0.6f)) | Untouchable();
  return Box("sunburst", {rays | Anchored(anchor::kCenter) | Spins(0.05f), picture | Anchored(anchor::kCenter)}) |
         Size(size, size);
}

Step Skin(std::string sprite) {
  // The sprite is looked up when the step is applied, not when it is made.
  return [sprite](SceneObject& object) { theme::FindOrAdd<ui::Image>(object).SetSprite(theme::GetSprite(sprite)); };
}

Step Filled(Color color) {
  return With<ui::Image>([=](ui::Image& image) {
    image.IsSolid = true;
    image.Tint = color;
  });
}

Step Shows(std::string sprite) { return Skin(std::move(sprite)); }

Step Tinted(Color color) {
  // Works on any ui::Graphic, which has to be on the object already.
  return Set<ui::Graphic>([=](ui::Graphic& graphic) { graphic.Tint = color; });
}

}  // namespace pomvel::game
