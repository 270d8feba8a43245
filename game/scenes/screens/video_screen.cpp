#include "game/scenes/screens/screens.h"

namespace pomvel::game {

Template VideoScreen() { return Template("HouseVideo") | Inactive(); }

}  // namespace pomvel::game
