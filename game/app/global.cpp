/*
 * Answers questions that the whole game asks of the shared context, such as whether goals are
 * reached or a popup is open, and shows short messages.
 */
#include "game/app/global.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "game/app/translation/tr.h"
#include "game/model/economy/storage.h"
#include "game/model/progress/achievements.h"
#include "game/ui/framework/ui_info.h"
#include "game/ui/framework/ui_popup.h"

namespace pomvel::game {
namespace {

/// Within the four eras, a year asks for no more than the beginning of its decade.
double StartOfEra(double year) {
  // So 1845 becomes 1840 and 1870 stays, while 1839 and 1885 lie outside the eras and come back
  // unchanged.
  const double decade = std::floor(year / 10) * 10;
  return decade >= 1840 && decade <= 1870 && year <= decade + 9 ? decade : year;
}

}  // namespace

// Empty requirements count as met. A required year of 1845 is met from 1840 on.
bool Global::CheckRequirements(const Amounts& requirements) {
  bool areMet = true;
  for (const auto& [key, required] : requirements) {
    areMet &= key == "year" ? StartOfEra(required) <= Instance()->Achievements->GetCurrentYear()
                            : required <= Instance()->TotalProduction->Get(key);
  }
  return areMet;
}

bool Global::IsPointerOverUIObject() const { return Input::IsPointerOverUI(); }

bool Global::IsAnyPopupOpen() const {
  // Empty entries are skipped, and a popup under an inactive parent counts as closed.
  return std::ranges::any_of(Popups, [](Ref<SceneObject> popup) { return popup && popup->IsActiveInHierarchy(); });
}

void Global::ShowInfo(std::string_view text) {
  // The field `UIInfo` hides the class of the same name, hence the qualified type. The text is set
  // before `Show`, which gets this component as its source.
  const Ref<game::UIInfo> source = UIInfo->Object().Find<game::UIInfo>();
  source->Info = TR::_(text);
  UIInfo->Show(source);
}

}  // namespace pomvel::game
