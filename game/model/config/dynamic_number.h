#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "game/model/config/amounts.h"
#include "game/model/config/math_evaluator.h"
#include "game/model/config/named_registers.h"

namespace pomvel::game {

class DynamicNumber;

/// Formulas by resource id or era key.
using Formulas = OrderedMap<std::string, DynamicNumber>;

/// A configured number: a constant, or a formula over the registers. It remembers its last result, and runs the formula
/// again only when it is given a register file that differs from the last.
class DynamicNumber {
 public:
  /// The constant 0.
  DynamicNumber() = default;
  /// An empty `_function` makes the constant `_value`.
  DynamicNumber(std::string _context, std::string _function, double _value);

  /// Becomes another number, but remembers the last register file.
  void Init(std::string _context, std::string _function, double _value);
  /// `Init` from a document's scalar: a constant when it spells a single-precision number, else a formula.
  void Read(std::string_view scalar, std::string _context);

  double Eval(const NamedRegisters& variables) const {
    return function.empty() || variables.IsEqual(lastVariables) ? value : Run(variables);
  }
  /// Whether it is finite over `variables`. Unlike `Eval` it neither warns nor takes the place of the last result.
  bool IsFiniteOver(const NamedRegisters& variables) const;

  /// Replaces the content of `result`.
  static Amounts& EvalDict(const Formulas& dict, const NamedRegisters& variables, Amounts& result);
  /// The one figure that stands for a whole price; 0 when there is none.
  static double EvalDictToFirstNonZero(const Formulas& dict, const NamedRegisters& variables);

  const std::string& Function() const { return function; }
  /// Where the number was configured.
  const std::string& Context() const { return context; }
  std::string ToString() const;

 private:
  double Run(const NamedRegisters& variables) const;
  double Compute(const NamedRegisters& variables) const;

  std::string function;
  mutable double value = 0;
  mutable NamedRegisters lastVariables;
  mutable Ref<const MathEvaluator::Chunk> chunk_;
  std::string context;
};

namespace DynamicDictionaryExtensions {

inline Amounts& Eval(const Formulas& self, const NamedRegisters& variables, Amounts& result) {
  return DynamicNumber::EvalDict(self, variables, result);
}

inline double GetOrDefault(const Amounts& self, std::string_view key, double defaultVal) {
  const double* value = self.TryGet(key);
  return value ? *value : defaultVal;
}

}  // namespace DynamicDictionaryExtensions
}  // namespace pomvel::game
