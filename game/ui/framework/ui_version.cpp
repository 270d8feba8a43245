/*
 * Joins the build constants into an id and writes it to the label each frame, with question marks
 * if that throws.
 */
#include "game/ui/framework/ui_version.h"

#include "engine/base/format.h"
#include "engine/ui/label.h"

namespace pomvel::game {

std::string Version::Id() { return Format("{0}/{1} {2}", Nr, Time, Env()); }

void UIVersion::OnFrame() {
  // The member Format hides the function of that name, hence the qualified call.
  const auto show = [this](std::string_view id) { Object().Find<ui::Label>()->SetText(pomvel::Format(Format, id)); };
  try {
    show(Version::Id());
  } catch (const std::exception&) {
    show("???");
  }
}

}  // namespace pomvel::game
