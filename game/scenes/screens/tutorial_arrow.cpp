/*
 * Builds the inactive object UITutorialArrow with the component of the same name.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_tutorial_arrow.h"

namespace pomvel::game {

Template TutorialArrow() { return Template("UITutorialArrow") | With<UITutorialArrow>() | Inactive(); }

}  // namespace pomvel::game
