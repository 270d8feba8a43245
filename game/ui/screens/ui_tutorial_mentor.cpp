/*
 * Shows the mentor's text in one of several boxes, picked by size or by a custom name, and hides
 * the others. `OnStart` must have found the `UIRoot` first. The button and the hint to continue
 * are then set to suit the step.
 */
#include "game/ui/screens/ui_tutorial_mentor.h"

#include "engine/ui/rect_transform.h"
#include "game/app/translation/tr.h"

namespace pomvel::game {
namespace {

// Indexed by the value of `MentorSize`, so the order must match the enum. `CUSTOM` never gets
// here.
constexpr const char* kBoxesBySize[] = {"mentor_small", "mentor_medium", "mentor_big"};

}  // namespace

void UITutorialMentor::OnStart() {
  _uiRoot = Object().Find<UIRoot>();
  _uiRoot->RegisterAllChildrenManually();
}

void UITutorialMentor::SetMentorText(MentorSize mentorSize, const std::string& mentorText, bool withArrow,
                                     const std::optional<std::string>& buttonText, const std::string& customMentor) {
  if (!_uiRoot) return;
  ShowOnlyBox(mentorSize == MentorSize::CUSTOM ? customMentor : kBoxesBySize[static_cast<int>(mentorSize)]);
  _uiRoot->UIShow("mentor_button", buttonText.has_value());
  // The hint shows only if the step has neither a button nor an arrow.
  _uiRoot->UIShow("mentor_continue_hint", !buttonText && !withArrow);
  if (buttonText) _uiRoot->UISetText("mentor_button_text", TR::_(*buttonText));
  _uiRoot->UISetText("mentor_text", mentorText);
}

// The tutorial says the same thing several times a second. A box that stays is left alone, or its entrance would
// replay.
void UITutorialMentor::ShowOnlyBox(const std::string& name) {
  // Boxes are compared as objects, since each one is registered under two names.
  const auto wanted = _uiRoot->EnumComponents<ui::RectTransform>(name).ToVector();
  for (const auto& box : _uiRoot->EnumComponents<ui::RectTransform>("mentor_parent")) {
    if (std::ranges::count(wanted, box) == 0) box->Object().SetActive(false);
  }
  _uiRoot->UIShow(name, true);
}

}  // namespace pomvel::game
