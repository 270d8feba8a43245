/*
 * Builds the layer that greys the game out around a tutorial target. Four blockers docked to the
 * edges form a frame, and a second layer, "all", lies over it and covers everything. Wire hands
 * these panels to UITutorialOverlay; the frame's animator runs DimAroundTarget, which reads their
 * sizes through that component, so Wire must have run before the first pose.
 */
#include "engine/ui/animator.h"
#include "engine/ui/group.h"
#include "game/scenes/theme/blocks.h"
#include "game/scenes/tutorial/tutorial_screens.h"
#include "game/ui/screens/ui_tutorial_overlay.h"

namespace pomvel::game {
namespace {

constexpr Color kDim = theme::kScrim.WithAlpha(0.4f);

Widget Blocker(std::string name, Edge edge) {
  const bool isUpright = edge == Edge::kLeft || edge == Edge::kRight;
  return Box(std::move(name)) | Filled(isUpright ? colors::kClear : kDim) | Docked(edge) |
         (isUpright ? Width(0) : Height(0));
}

/// The side panels overlap the other two, so they dim only what lies between those. Under the full grey-out the frame
/// would be a stray bright spot, so it is not shown then.
void DimAroundTarget(ui::RectTransform& frame, float /*seconds*/) {
  const UITutorialOverlay& overlay = *frame.Object().FindInParents<UITutorialOverlay>();
  frame.Object().Find<ui::Group>()->Alpha = overlay.overlayAll->TakesTaps ? 0 : 1;
  // With a frame 960 high, a top panel of 300 and a bottom panel of 500, each side's dim child
  // starts 500 up and is 960 - 300 - 500 = 160 high.
  const float top = overlay.overlayTop->Size().y;
  const float bottom = overlay.overlayBottom->Size().y;
  for (const Ref<ui::RectTransform>& side : {overlay.overlayLeft, overlay.overlayRight}) {
    ui::RectTransform::Of(side->Object().Child(0))
        .SetInsetAndSize(Edge::kBottom, bottom, frame.Size().y - top - bottom);
  }
}

Widget Frame() {
  const Widget dim = Box("dim") | Filled(kDim) | Stretched();
  return Layer("frame", {Blocker("left", Edge::kLeft).Holding({dim}), Blocker("right", Edge::kRight).Holding({dim}),
                         Blocker("top", Edge::kTop), Blocker("bottom", Edge::kBottom)}) |
         With<ui::Group>() | With<ui::Animator>([](ui::Animator& animator) { animator.Add({DimAroundTarget}); });
}

void Wire(UITutorialOverlay& overlay) {
  // Panels are found by the names that Frame and TutorialOverlay give them; renaming one there
  // means changing it here.
  const auto panel = [&](std::string_view name) { return &ui::RectTransform::Of(overlay.Object().Descendant(name)); };
  overlay.overlayLeft = panel("left");
  overlay.overlayRight = panel("right");
  overlay.overlayTop = panel("top");
  overlay.overlayBottom = panel("bottom");
  overlay.overlayAll = panel("all")->Object().Find<ui::Image>();
}

}  // namespace

Template TutorialOverlay() {
  return Layer("UITutorialOverlay", {Frame(), Layer("all") | Filled(theme::kScrim) | TellsTutorial("next")}) |
         With<ui::Group>() | With<UITutorialOverlay>(Wire);
}

}  // namespace pomvel::game
