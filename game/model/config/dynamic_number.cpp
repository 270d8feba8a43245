/*
 * Works out configured numbers over the registers, running a formula only when it has to. When the
 * register file differs from the remembered one, the inline `Eval` passes to `Run`, which
 * remembers the file and the result and leaves the work to `Compute`. All numbers share one
 * evaluator, so `Compute` hands it the registers before each formula. `IsFiniteOver` calls
 * `Compute` directly and so leaves the remembered result alone.
 */
#include "game/model/config/dynamic_number.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/per_game.h"

namespace pomvel::game {
namespace {

PerGame<MathEvaluator> mathEvaluator;

}  // namespace

DynamicNumber::DynamicNumber(std::string _context, std::string _function, double _value) {
  Init(std::move(_context), std::move(_function), _value);
}

void DynamicNumber::Init(std::string _context, std::string _function, double _value) {
  context = std::move(_context);
  function = std::move(_function);
  value = _value;
  // The chunk belongs to the old formula; null makes `Compute` compile the new one.
  chunk_ = nullptr;
}

void DynamicNumber::Read(std::string_view scalar, std::string _context) {
  const std::optional<float> constant = ParseNumber<float>(scalar);
  Init(std::move(_context), constant ? "" : std::string(scalar), constant.value_or(0));
  lastVariables = {};  // Or a formula that is read again would count as 0 until the registers next change.
}

bool DynamicNumber::IsFiniteOver(const NamedRegisters& variables) const {
  return std::isfinite(function.empty() || variables.IsEqual(lastVariables) ? value : Compute(variables));
}

double DynamicNumber::Run(const NamedRegisters& variables) const {
  lastVariables.Set(variables);
  // `before` lets the warning come only on the step from finite to not finite: results of 5, inf,
  // inf warn once.
  const double before = std::exchange(value, Compute(variables));
  if (!std::isfinite(value) && std::isfinite(before))
    Log::Warning(Format("{0}: '{1}' gives {2}", context, function, value));
  return value;
}

double DynamicNumber::Compute(const NamedRegisters& variables) const {
  MathEvaluator& evaluator = *mathEvaluator;
  if (!chunk_) chunk_ = evaluator.Compile(function);
  evaluator.Set(variables);
  return evaluator.Eval(*chunk_, context);
}

Amounts& DynamicNumber::EvalDict(const Formulas& dict, const NamedRegisters& variables, Amounts& result) {
  // A scratch map mostly sees the same keys again and again, and then keeps its entries.
  if (!std::ranges::equal(dict, result, {}, &Formulas::value_type::first, &Amounts::value_type::first)) result.clear();
  for (const auto& [key, number] : dict) result[key] = number.Eval(variables);
  return result;
}

double DynamicNumber::EvalDictToFirstNonZero(const Formulas& dict, const NamedRegisters& variables) {
  for (const auto& [key, number] : dict) {
    const double amount = number.Eval(variables);
    // The smallest denormal itself still counts as zero. NaN fails the comparison too and is
    // passed over, while a negative amount such as -3 is returned.
    if (std::abs(amount) > std::numeric_limits<double>::denorm_min()) return amount;
  }
  return 0;
}

std::string DynamicNumber::ToString() const { return Format("{0} -> {1}", function, value); }

}  // namespace pomvel::game
