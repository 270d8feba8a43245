#pragma once

#include <string_view>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "game/model/config/dynamic_number.h"

namespace pomvel::game {

/// All that play can make of a saved number. One outside it is damage, and would wreck the game that loaded it.
struct SavedRange {
  std::string_view field;
  double lowest = 0;
  double highest = 0;

  /// Throws, which makes the save unreadable.
  void Check(double value) const {
    if (value >= lowest && value <= highest) return;
    throw ArgumentOutOfRangeError(Format("a saved {0} of {1} is out of range", field, value));
  }
};

/// A record is found by its object's name, so one that holds another name is damaged. It may hold none.
inline void CheckSavedName(std::string_view saved, std::string_view own) {
  if (!saved.empty() && saved != own) throw ArgumentError(Format("the record of '{0}' is named '{1}'", own, saved));
}

inline constexpr SavedRange kSavedLevel{"Level", 0, 100'000};
/// A saved level is out of range, too, where it is out of reach (level_reach.h): no play gets there, and the game
/// could not go on from there. So the content decides how far a level may go. `barrier` is the number that keeps the
/// level out of reach, or null.
inline void CheckSavedLevelReach(int level, const DynamicNumber* barrier) {
  if (!barrier) return;
  throw ArgumentOutOfRangeError(Format("a saved {0} of {1} is out of range: {2} is not finite there", kSavedLevel.field,
                                       level, barrier->Context()));
}

inline constexpr SavedRange kSavedSpeed{"Speed", 0, 1e6};
/// On a later clock than this, a frame is lost in rounding.
inline constexpr SavedRange kSavedTime{"CurrentTime", 0, 1e13};
inline constexpr SavedRange kSavedIncomeTimeout{"IncomeTimeout", 0, 24 * 3600};

}  // namespace pomvel::game
