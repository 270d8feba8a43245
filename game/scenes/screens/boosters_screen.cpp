#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_boosters.h"

namespace pomvel::game {

Template BoostersScreen() { return Template("8_Boost") | With<UIBoosters>() | Inactive(); }

}  // namespace pomvel::game
