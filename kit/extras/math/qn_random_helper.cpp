#include "kit/extras/math/qn_random_helper.h"

#include <algorithm>
#include <limits>

namespace pomvel::QNRandomHelper {

std::int64_t detail::NextBelow(std::int64_t count) {
  // One integer draw has only 31 bits, and would never reach the upper part of a wider range.
  if (count > std::numeric_limits<int>::max()) {
    return static_cast<std::int64_t>(r.NextDouble() * static_cast<double>(count));
  }
  return r.Next() % std::max<std::int64_t>(count, 1);
}

std::int64_t detail::NextPosition(std::int64_t count) {
  if (count == 0) throw Error("you cant pick from an empty list");
  return NextBelow(count);
}

int Next(int min, int max) { return static_cast<int>(min + detail::NextBelow(std::int64_t{max} - min + 1)); }

float Next(float min, float max) { return min + (max - min) * Next(); }

float Next() { return static_cast<float>(r.NextDouble()); }

std::string String(int len) {
  std::string digits;
  for (int i = 0; i < len; ++i) digits += static_cast<char>(Next('0', '9'));
  return digits;
}

}  // namespace pomvel::QNRandomHelper
