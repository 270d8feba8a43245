#include "game/scenes/screens/screens.h"

namespace pomvel::game {

Template InWorldLayer() { return Template("UIInWorld"); }

}  // namespace pomvel::game
