/*
 * Builds a message popup with a face, a large text named `info` and a centred tick button that
 * sends `close`.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_info.h"

namespace pomvel::game {

Template InfoPopup() {
  const Widgets content = {
      Picture("mentor_face"),
      Text("info") | TextSize(theme::kTextLarge),
      Centered(GoButton("button_ok", {Picture("glyph_tick")}) | Width(160) | Sends("close")),
  };
  return Dialog("UIInfo", content) | With<UIInfo>() | Popup();
}

}  // namespace pomvel::game
