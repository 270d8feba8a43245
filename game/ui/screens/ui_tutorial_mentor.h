#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/model/config/tutorial_config.h"

namespace pomvel::game {

/// The box in which the mentor speaks.
class UITutorialMentor final : public SceneBehaviour {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  /// `mentorText` is translated already; `buttonText` is a key.
  void SetMentorText(TutorialSubStepConfig::MentorSize, const std::string& /*mentorText*/, bool /*withArrow*/,
                     const std::optional<std::string>& /*buttonText*/, const std::string& /*customMentor*/) {}
};

}  // namespace pomvel::game
