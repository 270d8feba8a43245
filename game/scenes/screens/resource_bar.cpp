/*
 * Builds a bare, named `ResourceBar` object without behaviour or children.
 */
#include "game/scenes/screens/screens.h"

namespace pomvel::game {

Template ResourceBar() { return Template("ResourceBar"); }

}  // namespace pomvel::game
