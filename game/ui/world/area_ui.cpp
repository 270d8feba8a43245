#include "game/model/map/area.h"

namespace pomvel::game {

void Area::OnTap() {}

void Area::OnTapRaw(const Finger&) {}

void Area::ResetInWorldUI() {}

void Area::DespawnInWorldUI() {}

}  // namespace pomvel::game
