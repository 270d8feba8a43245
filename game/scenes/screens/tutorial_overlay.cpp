/*
 * Builds the inactive object UITutorialOverlay and puts the component of that name on it.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_tutorial_overlay.h"

namespace pomvel::game {

Template TutorialOverlay() { return Template("UITutorialOverlay") | With<UITutorialOverlay>() | Inactive(); }

}  // namespace pomvel::game
