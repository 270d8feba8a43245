#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/color.h"
#include "services/service.h"

namespace pomvel {

struct Notification {
  std::string title;
  std::string text;
  Color smallIconColor;
  std::string smallIcon;
  std::string largeIcon;
};

/// Reminders on a schedule, which ends with the game. Every step is journalled.
class Notifications : public Service<Notifications> {
 public:
  explicit Notifications(std::function<void(const Notification&)> show) : show_(std::move(show)) {}

  void Schedule(double delaySeconds, Notification notification);
  void CancelAll();

  /// By the Unix time at which each falls due.
  const std::multimap<double, Notification>& Pending() const { return pending_; }

  void ShowDue();

 private:
  std::function<void(const Notification&)> show_;
  std::multimap<double, Notification> pending_;
};

}  // namespace pomvel
