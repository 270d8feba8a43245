#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/scope_exit.h"
#include "services/service.h"

namespace pomvel {

/// A moment in the player's time zone. Months and days count from 1.
struct LocalTime {
  int year, month, day, hour, minute, second, dayOfYear;
};

/// The date and time of the real world, which may jump either way.
class WallClock : public Service<WallClock> {
 public:
  /// `source` gives Unix seconds, to any thread that logs. Without one, the system's clock does.
  explicit WallClock(std::function<double()> source = {});

  double Now() const { return heldAt_ ? *heldAt_ : source_(); }
  /// Whole seconds, cut towards zero.
  std::int64_t UnixSeconds() const;
  LocalTime Local() const;

  /// Shows `time` while the result lives, so that a pause noticed only afterwards can be reported as of its beginning.
  [[nodiscard]] auto HoldAt(double time) {
    return ScopeExit([this, before = std::exchange(heldAt_, time)] { heldAt_ = before; });
  }

 private:
  std::function<double()> source_;
  std::optional<double> heldAt_;
};

}  // namespace pomvel
