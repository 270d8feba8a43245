#pragma once

#include <functional>
#include <utility>

#include "game/model/config/dynamic_number.h"

namespace pomvel::game {

/// Whether a level is within reach: whether every number that the game works out for an object at that level is finite.
/// Play goes only to a level within reach, and a save is read only at one, so that the two cannot part.
///
/// A number is worked out at a level that follows from the object's (the next one, say, for a preview), and it is tried
/// again for `start`, the level that play begins at. One that is not finite there either is the document's fault rather
/// than the level's: it is reported where it is used, and keeps no level out of reach.
///
/// `registers(level)` gives the register file as it reads for the object at `level`.
template <class Registers>
class LevelReach {
 public:
  LevelReach(int level, int start, Registers registers)
      : level_(level), start_(start), registers_(std::move(registers)) {}

  /// Tries `number` at `at(level)`.
  LevelReach& Try(const DynamicNumber& number, const auto& at) {
    if (!barrier_ && !number.IsFiniteOver(registers_(at(level_))) && number.IsFiniteOver(registers_(at(start_)))) {
      barrier_ = &number;
    }
    return *this;
  }
  LevelReach& Try(const DynamicNumber& number) { return Try(number, std::identity{}); }
  LevelReach& Try(const Formulas& numbers, const auto& at) {
    for (const auto& [key, number] : numbers) Try(number, at);
    return *this;
  }

  /// The first number that keeps the level out of reach; null while it is within reach.
  const DynamicNumber* Barrier() const { return barrier_; }

 private:
  int level_;
  int start_;
  Registers registers_;
  const DynamicNumber* barrier_ = nullptr;
};

/// The level after.
inline constexpr auto kNextLevel = [](int level) { return level + 1; };

}  // namespace pomvel::game
