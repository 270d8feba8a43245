#pragma once

#include <string_view>

#include "tests/torture/dice.h"
#include "tools/driver/harness.h"

namespace pomvel::game::torture {

/// A player who understands nothing and tries everything, through the same mouse and window as any other.
class Monkey {
 public:
  enum class Habits { kAll, kStaysInTheGame };

  /// One that stays in the game leaves its window and the wall clock alone.
  Monkey(Harness& game, Dice& dice, Habits habits = Habits::kAll) : game_(game), dice_(dice), habits_(habits) {}

  /// Makes one input, and returns its kind.
  std::string_view Act();

  /// Taps whatever can be tapped, and follows the tutorial's arrow, until it stands on the bare map or has finished a
  /// step of the tutorial. False when a long try leads to neither.
  bool FindAWayOn();

 private:
  void TapWidget();
  void TapBuilding();
  void TapAnywhere() { game_.Tap(AnyPoint()); }
  void Drag();
  void Hold();
  void PressAndStay() { game_.Press(AnyButton()); }
  void TurnWheel();
  void Wait();
  void LookAway();
  void MoveClock();
  void Restart();
  void Resize();

  Vec2 AnyPoint();
  /// Any point, when there is no button.
  Vec2 AnyButton();
  /// From seconds to years, and backwards as well.
  double AnyAbsence();

  Harness& game_;
  Dice& dice_;
  Habits habits_;
};

}  // namespace pomvel::game::torture
