#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "tests/torture/dice.h"
#include "tests/torture/report.h"

namespace pomvel::game::torture {

/// A stretch of a campaign that depends on nothing but its seed. It has a process of its own, so a crash or a hang is
/// one more fault and the campaign goes on.
struct Round {
  Dice dice;
  /// Of inputs, kills, damaged files or minutes.
  int count = 0;
  /// Empty at first, and removed afterwards.
  std::filesystem::path folder;
  Report report;
};

/// One way of trying to break the shipped game.
struct Campaign {
  int countPerRound = 1;
  /// Real seconds after which a round counts as hung.
  unsigned patience = 0;
  std::function<void(Round&)> play;
};

/// Plays rounds with the seeds from `seed` upwards until `count` is used up, and prints each new fault at once.
Report Run(const Campaign& campaign, std::uint64_t seed, int count);

// Each is explained at the head of its source file. `folder` is for what all its rounds start from.
Campaign RandomInputs(const std::filesystem::path& folder);
Campaign Kills(const std::filesystem::path& folder);
Campaign DamagedSaves(const std::filesystem::path& folder);
Campaign DamagedDocuments(const std::filesystem::path& folder);
Campaign LongPlay(const std::filesystem::path& folder);

}  // namespace pomvel::game::torture
