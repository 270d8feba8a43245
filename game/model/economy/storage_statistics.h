#pragma once

#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"

namespace pomvel::game {

/// Measures what flows into and out of a storage. Flows are summed over bins of `GlobalConfig::statsBinTimeout` game
/// seconds, and the rates are those of the last finished bin.
class StorageStatistics {
 public:
  void Inc(std::string_view resourceId, double amount, double currentTime);
  /// Finishes the current bin when its time is over.
  void CheckBin(double currentTime);
  void CheckTime(double currentTime) { CheckBin(currentTime); }

  double GetIncPerSec(std::string_view resourceId) const;
  /// Negative for consumption.
  double GetDecPerSec(std::string_view resourceId) const;

 private:
  struct Flow {
    double inc = 0;
    double dec = 0;
    double incPerSec = 0;
    double decPerSec = 0;
  };

  OrderedMap<std::string, Flow> flows_;
  double lastBinClearTime = 0;
};

}  // namespace pomvel::game
