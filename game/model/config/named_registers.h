#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/generator.h"
#include "game/model/config/amounts.h"
#include "kit/core/qn_tuple.h"

namespace pomvel::game {

/// A file of the numbers that formulas can name. Every name has one index for the whole game, in all files. A file
/// never shrinks, and holds 0 wherever it was not written below its end.
class NamedRegisters {
 public:
  /// The index of `name`; an unknown name gets the next one. Look it up once and keep it.
  static int RegisterName(std::string_view name);
  static const std::string& NameOf(int idx);

  NamedRegisters() = default;
  explicit NamedRegisters(const Amounts& valuesByName);

  /// 0 beyond the end.
  double Get(int idx) const { return static_cast<std::size_t>(idx) < values.size() ? values[idx] : 0; }
  void Set(int idx, double val) {
    if (static_cast<std::size_t>(idx) >= values.size()) [[unlikely]]
      GrowToHold(idx);
    values[idx] = val;
  }
  /// Copies index by index over the whole length of `other`, so its zeros overwrite names that it never set.
  void Set(const NamedRegisters& other);
  /// Zeroes the values and keeps the size.
  void Clear();

  /// Same size and same values. A file that holds NaN equals nothing.
  bool IsEqual(const NamedRegisters& other) const { return values == other.values; }

  std::span<const double> Values() const { return values; }
  Generator<QNTuple<std::string, double>> EnumNameValue() const;

 private:
  void GrowToHold(int idx);

  std::vector<double> values;
};

}  // namespace pomvel::game
