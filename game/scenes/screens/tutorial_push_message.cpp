/*
 * Builds the inactive object UITutorialPushMessage, with no component added here.
 */
#include "game/scenes/screens/screens.h"

namespace pomvel::game {

Template TutorialPushMessage() { return Template("UITutorialPushMessage") | Inactive(); }

}  // namespace pomvel::game
