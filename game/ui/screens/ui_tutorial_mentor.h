#pragma once

#include <optional>
#include <string>

#include "game/model/config/tutorial_config.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {

/// The boxes in which the mentor speaks, of which one shows at a time. Each is registered under its size's name and
/// under "mentor_parent".
class UITutorialMentor final : public SceneBehaviour {
 public:
  using MentorSize = TutorialSubStepConfig::MentorSize;

  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  /// `mentorText` is translated already; `buttonText` is a key. Ignored before the mentor has started.
  void SetMentorText(MentorSize mentorSize, const std::string& mentorText, bool withArrow,
                     const std::optional<std::string>& buttonText, const std::string& customMentor);

  void OnStart() override;

 private:
  void ShowOnlyBox(const std::string& name);

  Ref<UIRoot> _uiRoot;
};

}  // namespace pomvel::game
