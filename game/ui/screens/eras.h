#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/model/map/train_kind.h"

// How the screens name eras and their trains. Every level runs through the same four decades.

namespace pomvel::game {

inline constexpr int kFirstYear = 1840;
inline constexpr int kYearsPerEra = 10;
inline constexpr int kEraCount = 4;

/// The key of an era's record, and of its name.
inline std::string EraKey(int eraLevel) { return "era" + std::to_string(eraLevel); }

/// From 1. Earlier and later years count as the first and the last era.
constexpr int EraOfYear(int year) { return std::clamp((year - kFirstYear) / kYearsPerEra + 1, 1, kEraCount); }

/// Followed by an era level, it names the picture of a train. Empty for an unknown kind.
constexpr std::string_view TrainSpritePrefix(TrainKind kind) {
  constexpr std::array<std::string_view, 9> kPrefixes{"EggsMilk", "Pastry", "Pomvel",      "Sugar",    "Jelly",
                                                      "Candy",    "Nuts",   "ChocoBlocks", "CandyBars"};
  const auto index = static_cast<std::size_t>(kind);
  return index < kPrefixes.size() ? kPrefixes[index] : "";
}

/// The portrait of a train, as popups and cards show it. Empty for an unknown kind or era.
inline std::string TrainPicture(TrainKind kind, int eraLevel) {
  const std::string_view prefix = TrainSpritePrefix(kind);
  if (prefix.empty() || eraLevel < 1 || eraLevel > kEraCount) return {};
  return std::string(prefix) + std::to_string(eraLevel);
}

}  // namespace pomvel::game
