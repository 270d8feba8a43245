/*
 * Sizes and places a scroll view's thumb each late frame through its anchors.
 */
#include "game/scenes/theme/scroll_thumb.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace pomvel::game {

void ScrollThumb::OnLateFrame() {
  const ui::ScrollView& view = *Object().FindInParents<ui::ScrollView>();
  const float window = view.GetRect().Size().y;
  const float content = view.Content()->Size().y;
  // Content up to 1 taller than the window still counts as fitting.
  const bool scrolls = content > window + 1;
  // Hides just the image, so this component keeps running and can show it again.
  Object().Find<ui::Image>()->SetEnabled(scrolls);
  if (!scrolls) return;

  const float share = window / content;
  // With a window of 300 and content of 1200 the share is 0.25, so position 1 puts the thumb at
  // 0.75 to 1 and position 0 at 0 to 0.25.
  const float bottom = view.NormalizedPosition().y * (1 - share);
  GetRect().SetAnchors({1, bottom}, {1, bottom + share});
}

}  // namespace pomvel::game
