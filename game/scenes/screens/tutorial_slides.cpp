/*
 * Builds the inactive object UITutorial with the component of the same name.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_tutorial.h"

namespace pomvel::game {

Template TutorialSlides() { return Template("UITutorial") | With<UITutorial>() | Inactive(); }

}  // namespace pomvel::game
