/*
 * Builds the sheet for an area: a line of text under the title, a strip with the required year and
 * its tick, and the plain upgrade button. MapSheet adds the close button itself, so the content
 * leaves it out.
 */
#include "game/scenes/popups/popup_parts.h"
#include "game/scenes/popups/popups.h"
#include "game/scenes/theme/blocks.h"

namespace pomvel::game {

Template AreaPopup() {
  const Widgets requirement = {
      Picture("icon_clock", 40),   Note() | Says("area_requirement") | LeftAligned() | Width(270), Spacer(),
      Heading("requirement_year"), Picture("icon_tick", 32) | Named("requirement_fulfilled_icon"),
  };
  const Widgets content = {
      PopupHeader({Text() | Says("area_text") | LeftAligned()}),
      Strip(requirement) | Named("requirement"),
      UpgradeButton(),
  };
  return MapSheet("UIPopupArea", content);
}

}  // namespace pomvel::game
