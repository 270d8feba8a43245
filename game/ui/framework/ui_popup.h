#pragma once

#include "game/app/game_event_tracker.h"
#include "game/app/global.h"

namespace pomvel::game {

/// What fills a popup while it is open.
class UIPopupDataSource {
 protected:
  ~UIPopupDataSource() = default;
};

/// A popup that knows nothing of its content.
class UIPopup final : public SceneBehaviour {
 public:
  Ref<UIPopupDataSource> Source;

  void Show(Ref<UIPopupDataSource> source) {
    Source = source;
    Object().SetActive(true);
    Global::Instance()->EventTracker->TrackEvent(GameEvent::POPUP_OPEN, Object().Name());
  }

  void Hide() {
    Source = nullptr;
    Object().SetActive(false);
  }
};

}  // namespace pomvel::game
