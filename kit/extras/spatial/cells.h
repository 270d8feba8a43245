#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/errors.h"
#include "engine/base/math.h"

// Cell arithmetic that the indexes share. No position or size, however wild, overflows it.

namespace pomvel::cells {

/// Wide enough for sums and differences of cell numbers.
using Wide = std::int64_t;

/// More cells than it makes sense to visit one by one.
inline constexpr double kTooMany = 1 << 24;

/// The cell that holds a coordinate given in cells. The outermost reach to infinity.
inline int Floor(float coordinate) { return Truncate(std::floor(coordinate)); }

/// The cells from `first` to `last` along one axis.
struct Range {
  Wide first;
  Wide last;

  double Count() const { return static_cast<double>(std::max<Wide>(last - first + 1, 0)); }
  Range Within(Range limits) const { return {std::max(first, limits.first), std::min(last, limits.last)}; }

  bool operator==(const Range&) const = default;
};

/// The number of cells in a square. Throws `ArgumentOutOfRangeError` when an `int` could not index them.
inline int CountInSquare(int side) {
  constexpr int kLongestSide = 46340;
  if (side > kLongestSide) throw ArgumentOutOfRangeError("gridSizeInCells");
  return side > 0 ? side * side : 0;
}

/// Row by row; -1 outside.
inline int IndexInSquare(Wide x, Wide z, int side) {
  return x >= 0 && x < side && z >= 0 && z < side ? static_cast<int>(x + z * side) : -1;
}

}  // namespace pomvel::cells
