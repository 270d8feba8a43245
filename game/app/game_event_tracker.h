#pragma once

#include <string_view>

#include "engine/scene/scene_behaviour.h"
#include "game/model/config/game_event.h"

namespace pomvel::game {

/// Hears what the player did and passes it on, at once, to the tutorial and then to the quests.
class GameEventTracker final : public SceneBehaviour {
 public:
  using GameEvent = game::GameEvent;

  /// `subIdentifier` says what the event is about: a building, an area, a popup, a booster.
  void TrackEvent(GameEvent gameEvent, std::string_view subIdentifier, double value = 0);
};

}  // namespace pomvel::game
