#pragma once

#include "engine/base/enum_names.h"

namespace pomvel::game {

/// What the player has just done, as far as quests and the tutorial care.
enum class GameEvent {
  NONE,
  POPUP_OPEN,
  POPUP_CLOSE,
  BOOSTER_ACTIVATE,
  UPGRADE_AND_LOCKABLE_UPGRADE,
  UPGRADE_AND_LOCKABLE_UNLOCK,
  UPGRADE_AND_LOCKABLE_ERA_UPGRADE,
  TUTORIAL_NEXT,
  TRANSPORT_STORE,
  AREA_UNLOCK,
};

constexpr auto EnumNames(GameEvent) {
  return Names("NONE", "POPUP_OPEN", "POPUP_CLOSE", "BOOSTER_ACTIVATE", "UPGRADE_AND_LOCKABLE_UPGRADE",
               "UPGRADE_AND_LOCKABLE_UNLOCK", "UPGRADE_AND_LOCKABLE_ERA_UPGRADE", "TUTORIAL_NEXT", "TRANSPORT_STORE",
               "AREA_UNLOCK");
}

}  // namespace pomvel::game
