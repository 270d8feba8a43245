#include "game/model/map/transport.h"

namespace pomvel::game {

void Transport::RefreshUI() {}

}  // namespace pomvel::game
