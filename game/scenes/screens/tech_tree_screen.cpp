#include "game/scenes/screens/screens.h"

namespace pomvel::game {

Template TechTreeScreen() { return Template("UITechTree") | Inactive(); }

}  // namespace pomvel::game
