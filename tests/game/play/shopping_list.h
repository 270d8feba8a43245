#pragma once

#include <vector>

#include "game/model/map/upgrade_and_lockable.h"

namespace pomvel::game {

struct Upgrades {
  Ref<UpgradeAndLockable> target;
  int count = 0;
};

/// The upgrades that a sensible player buys with so many coins. Like the mentor, it knows one rule only: widen a chain
/// where it is narrowest. It keeps the coins rather than spend them on something far worse than the best offer, or on
/// something that takes more than `longestPayback` seconds to pay for itself.
std::vector<Upgrades> ShoppingList(double budget, double longestPayback);

}  // namespace pomvel::game
