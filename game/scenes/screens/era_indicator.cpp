/*
 * Makes an empty object named UIEraIndicator, without components or children.
 */
#include "game/scenes/screens/screens.h"

namespace pomvel::game {

Template EraIndicator() { return Template("UIEraIndicator"); }

}  // namespace pomvel::game
