/*
 * Turns delays into due times on the wall clock, keeps the reminders sorted by them, and hands
 * over those that have come due whenever it is asked to.
 */
#include "services/system/notifications.h"

#include "services/analytics/journal.h"
#include "services/system/wall_clock.h"

namespace pomvel {
namespace {

constexpr std::string_view kService = "notifications";

}  // namespace

void Notifications::Schedule(double delaySeconds, Notification notification) {
  Journal::Get().Write(kService, "schedule",
                       {{"delay", delaySeconds},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"smallIconColor", notification.smallIconColor.ToString()},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon}});
  // The journal reads the fields first, since this move may leave them empty.
  pending_.emplace(WallClock::Get().Now() + delaySeconds, std::move(notification));
}

void Notifications::CancelAll() {
  Journal::Get().Write(kService, "cancel_all", {{"count", std::ssize(pending_)}});
  pending_.clear();
}

void Notifications::ShowDue() {
  while (!pending_.empty() && pending_.begin()->first <= WallClock::Get().Now()) {
    // The entry leaves the map before show_ runs, so a callback may schedule or cancel freely, and
    // one that throws doesn't get the same reminder again.
    const Notification due = std::move(pending_.extract(pending_.begin()).mapped());
    Journal::Get().Write(kService, "show", {{"title", due.title}, {"text", due.text}});
    if (show_) show_(due);
  }
}

}  // namespace pomvel
