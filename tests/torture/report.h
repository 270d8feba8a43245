#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"

namespace pomvel::game::torture {

/// What a campaign did, and what it found.
struct Report {
  OrderedMap<std::string, std::int64_t> counts;
  /// The highest value that each measure reached.
  OrderedMap<std::string, std::int64_t> peaks;
  /// Each kind of fault, with the place where it first showed.
  OrderedMap<std::string, std::string> faults;
  /// Where the round is now.
  std::string place;

  void Count(std::string_view what, std::int64_t times = 1) { counts[what] += times; }
  void Peak(std::string_view what, std::int64_t value) { peaks[what] = std::max(peaks[what], value); }
  void Fault(std::string_view what) { faults.try_emplace(what, place); }

  void Fields(auto& field) {
    field("counts", counts);
    field("peaks", peaks);
    field("faults", faults);
  }
};

}  // namespace pomvel::game::torture
