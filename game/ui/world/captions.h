#pragma once

#include <string>
#include <string_view>

#include "game/model/config/global_config.h"

// How the badges and popups of the map put numbers and goods into words.

namespace pomvel::game {

class UIRoot;

/// Throws `KeyNotFoundError`.
const GlobalConfig::Resource& ResourceOf(std::string_view resourceId);

/// As `NiceNumber`, but what has no finite value reads as 0.
std::string Figure(double number);
/// The translation of `key` with a rate, given per second, as its figure per minute.
std::string PerMinute(std::string_view key, double perSecond);
/// "+12 k" or "-4", followed by the resource's icon.
std::string SignedAmount(double amount, std::string_view resourceId);

/// The one entry that stands for a whole price: the first that is not zero, or else the first.
struct PriceTag {
  PriceTag(const Formulas& costs, const NamedRegisters& variables);

  /// Sets the icon "icon_cost", or hides it when there are no costs.
  void ShowIcon(UIRoot& root) const;

  std::string figure;
  /// Empty when there are no costs.
  std::string resourceId;
};

}  // namespace pomvel::game
