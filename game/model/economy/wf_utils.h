#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/format.h"

/// Small functions on numbers and texts that the model and the screens share.
namespace pomvel::game::WFUtils {

/// "1.23 k": at most two decimals, a blank, and the suffix for the thousands, which may be empty. NaN reads as 0.
std::string NiceNumber(double n);
std::string OldNiceNumber(double n);

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> args);
/// Replaces "{0}", then "{1}" and so on, and leaves every other brace alone.
std::string SafeFormat(std::string_view text, const auto&... args) { return FillPlaceholders(text, {ToText(args)...}); }

/// NaN stays NaN.
constexpr double Clamp(double val, double min, double max) { return val < min ? min : val > max ? max : val; }
constexpr double Clamp01(double val) { return Clamp(val, 0, 1); }
inline int FloorToInt(double val) { return Truncate(std::floor(val)); }
inline bool NumbersEq(double a, double b, double threshold) { return std::abs(a - b) < threshold; }
inline bool NumbersEq(float a, float b, float threshold) { return std::abs(a - b) < threshold; }
inline double MakeSane(double f) { return std::isfinite(f) ? f : 0; }
/// Stops a worked-out amount at the largest finite number of its sign, as a stock stops there. NaN stays NaN.
constexpr double StopAtLargest(double f) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return Clamp(f, -kLargest, kLargest);
}
double RoundUp(double number, int decimalPlaces);
/// `epsilon` is relative to the numbers' size.
bool NearlyEqual(double a, double b, double epsilon);

/// Opens a new mail in the player's mail program.
void SendEmail(std::string_view email, std::string_view subject, std::string_view body);
std::string EscapeURL(std::string_view url);
// Both know the letters of the western European languages.
std::string ToUpperFirstLetter(std::string_view source);
std::string ToUpper(std::string_view source);

}  // namespace pomvel::game::WFUtils
