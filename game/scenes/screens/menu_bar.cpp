#include "game/scenes/screens/screens.h"

namespace pomvel::game {

Template MenuBar() { return Template("MenuBar"); }

}  // namespace pomvel::game
