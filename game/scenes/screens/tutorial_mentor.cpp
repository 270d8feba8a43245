/*
 * Builds the inactive object UITutorialMentor with the component of the same name.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_tutorial_mentor.h"

namespace pomvel::game {

Template TutorialMentor() { return Template("UITutorialMentor") | With<UITutorialMentor>() | Inactive(); }

}  // namespace pomvel::game
