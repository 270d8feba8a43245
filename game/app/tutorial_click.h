#pragma once

#include <string>

#include "engine/ui/pointer_handlers.h"
#include "game/app/game_event_tracker.h"
#include "game/app/global.h"

namespace pomvel::game {

/// Reports a tap on its widget to the tutorial.
class TutorialClick final : public SceneBehaviour, public ui::ClickHandler {
 public:
  std::string clickType;

  void OnPointerClick(const ui::Pointer&) override {
    Global::Instance()->EventTracker->TrackEvent(GameEvent::TUTORIAL_NEXT, clickType);
  }
};

}  // namespace pomvel::game
