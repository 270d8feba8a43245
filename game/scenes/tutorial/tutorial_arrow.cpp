/*
 * Builds the tutorial's arrow, a picture that lets taps through and bobs 16 units sideways. The
 * UITutorialArrow step comes after Bobs because it looks up the animator, which must be there by
 * then.
 */
#include "game/scenes/theme/blocks.h"
#include "game/scenes/tutorial/tutorial_screens.h"
#include "game/ui/screens/ui_tutorial_arrow.h"

namespace pomvel::game {

Template TutorialArrow() {
  constexpr Vec2 kBob{16, 0};
  return Picture("tutorial_arrow").Renamed("UITutorialArrow") | Anchored(anchor::kCenter) | Pivot(anchor::kLeft) |
         Untouchable() | Bobs(kBob, std::string(UITutorialArrow::kArrowPositioned)) |
         With<UITutorialArrow>([](UITutorialArrow& arrow) { arrow.animator = arrow.Object().Find<ui::Animator>(); });
}

}  // namespace pomvel::game
