#pragma once

#include <string>

// The real ways out of the game, for `ServicesOptions`.

namespace pomvel {

struct Notification;

/// Hands the link to the player's browser or mail program.
void OpenOnDesktop(const std::string& url);

/// Shows the notification through `notify-send`; does nothing where that is not installed.
void NotifyOnDesktop(const Notification& notification);

}  // namespace pomvel
