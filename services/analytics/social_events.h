/*
 * Keeps a ready flag and passes events on to the `Journal` under one service name. The flag gates
 * nothing here: events are written before `Initialize` too.
 */
#pragma once

#include <functional>
#include <string_view>

#include "services/analytics/journal.h"
#include "services/service.h"
#include "services/system/answers.h"

namespace pomvel {

/// A social network's record of what happens in the game.
class SocialEvents : public Service<SocialEvents> {
 public:
  static constexpr std::string_view kLevelAchieved = "level_achieved";

  bool IsInitialized() const { return isInitialized_; }

  /// Completes at the next poll.
  void Initialize(std::function<void()> onComplete) {
    // The posted call holds `this`, so the object must still exist when it runs. The flag is set
    // first, so that `onComplete` already finds `IsInitialized()` true.
    Answers::Get().Post([this, onComplete = std::move(onComplete)] {
      isInitialized_ = true;
      onComplete();
    });
  }

  void ActivateApp() const { Journal::Get().Write(kService, "activate_app"); }
  void LogEvent(std::string_view name, float value) const { Journal::Get().Write(kService, name, {{"value", value}}); }

 private:
  static constexpr std::string_view kService = "social";

  bool isInitialized_ = false;
};

}  // namespace pomvel
