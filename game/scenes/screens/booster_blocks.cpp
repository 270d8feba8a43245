/*
 * Builds the pieces that the booster, time warp and earnings dialogs share: a timer pill, a
 * spinner and the top of a payout dialog. The pill combines a UITimer with a small behaviour that
 * hides its background while the label is empty. Both sit on the same object and share the label
 * through the timer.
 */
#include "game/scenes/screens/booster_blocks.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_timer.h"

namespace pomvel::game {
namespace {

/// As wide as the menu bar lets two of them be, side by side.
constexpr Vec2 kTagSize{100, 26};
constexpr float kTagRise = 18;

// Switches the image alone and not the object, so the timer and this check stay active and the
// background can come back. It needs a UITimer with its label set on the same object, which
// TimerTag provides.
class GroundFollowsText final : public SceneBehaviour {
 public:
  void OnLateFrame() override {
    Object().Find<ui::Image>()->SetEnabled(!Object().Find<UITimer>()->timerLabel->Text().empty());
  }
};

}  // namespace

Widget TimerTag(std::string name) {
  const Widget label = Amount() | TextSize(theme::kTextLeast) | Ink(colors::kWhite) | Stretched({0, 0, 3, 0});
  return Box(std::move(name), {label}) | Skin("pill_dark") | Size(kTagSize.x, kTagSize.y) |
         Anchored(anchor::kTop, {0, kTagRise}) | Untouchable() | With<GroundFollowsText>() | Inactive() |
         With<UITimer>([](UITimer& timer) {
           // The label is taken by position, so it has to stay the box's first child.
           timer.timerLabel = timer.Object().Child(0).Find<ui::Label>();
           timer.hideOnFinish = false;
         });
}

Widget VideoSpinner() { return Picture("icon_spinner", 34) | Spins(1) | Inactive(); }

Widget Earnings(std::string titleKey, std::string picture, std::string textKey, std::string iconName) {
  // One piece of confetti is placed twice as a mirror image: offsets of -16 and 16, and bobbing of
  // 6 and -6, so that the two sides move against each other.
  const Widget confetti = Picture("confetti") | Untouchable();
  const Widget amount = Amount("cash") | TextSize(theme::kTextHuge) | Ink(theme::kDarkMint);
  return Column({
      confetti | Anchored(anchor::kTopLeft, {-16, -56}) | Bobs({0, 6}),
      confetti | Anchored(anchor::kTopRight, {16, -56}) | Bobs({0, -6}),
      Centered(Ribbon() | Says(std::move(titleKey))),
      Centered(Sunburst(Picture(std::move(picture), 132) | Bobs({0, 5}), 190)),
      Text() | Says(std::move(textKey)),
      Panel({Row({Icon(std::move(iconName), 60), amount})}),
  });
}

}  // namespace pomvel::game
