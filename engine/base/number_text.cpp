/*
 * Writes numbers as text and reads them back. Without a pattern a number takes its general form;
 * with one it first becomes a `Decimal`, whose digits are rounded and laid out as text. Rounding
 * works on decimal digits rather than on the binary value, which is what makes halves come out as
 * they read.
 */
#include "engine/base/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/errors.h"
#include "engine/base/strings.h"

namespace pomvel {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

/// The number ±0.`digits` × 10^`point`.
struct Decimal {
  bool isNegative = false;
  // 12.5 is "125" with `point` 2, and 0.05 is "5" with `point` -1.
  std::string digits;
  int point = 0;

  // Places outside the stored digits read as 0, which supplies both leading and trailing zeros.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  void RoundToPlaces(int places) {
    // How many digits stay. For 1.005 to two places it is 3: the next digit is 5, so "100" becomes
    // "101", or 1.01. It may be negative, and then nothing stays.
    const int kept = point + places;
    const bool roundsUp = DigitAt(kept) >= '5';
    digits.resize(std::clamp<int>(kept, 0, static_cast<int>(digits.size())));
    if (!roundsUp) return;
    while (digits.ends_with('9')) digits.pop_back();
    // Only nines were left, or no digits at all, so the carry makes a new leading 1: 9.96 to one
    // place goes from "99" to "1" with `point` 2, which is 10.0.
    if (digits.empty()) {
      digits.push_back('1');
      ++point;
    } else {
      ++digits.back();
    }
  }
};

// `number` must be finite, as infinity and NaN have no exponent to parse.
Decimal ToDecimal(double number, int significantDigits) {
  char buffer[32];  // d.ddde±xx
  const char* end =
      std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific, significantDigits - 1)
          .ptr;
  const std::string_view text(buffer, end);
  const std::size_t e = text.find('e');
  // The exponent counts from after the first digit but `point` from before it, hence the 1 added.
  return {number < 0, text[0] + std::string(text.substr(2, e - 2)), *ParseNumber<int>(text.substr(e + 1)) + 1};
}

std::string InPattern(Decimal decimal, std::string_view pattern) {
  const std::size_t point = std::min(pattern.find('.'), pattern.size());
  const std::string_view whole = pattern.substr(0, point);
  const std::string_view fraction = pattern.substr(std::min(point + 1, pattern.size()));
  if (whole.find_first_not_of("0#") != whole.npos || fraction.find_first_not_of("0#") != fraction.npos) {
    throw FormatError(fmt::format("unknown number pattern '{}'", pattern));
  }

  int places = static_cast<int>(fraction.size());
  // Rounding comes before trimming, as it decides which "#" places end in zeros: 2.5 in "0.##"
  // drops its second place.
  decimal.RoundToPlaces(places);
  while (places > 0 && fraction[places - 1] == '#' && decimal.DigitAt(decimal.point + places - 1) == '0') --places;

  // Judged after rounding, so -0.04 in "0.0" is "0.0" without a minus.
  const bool isZero = decimal.digits.find_first_not_of('0') == std::string::npos;
  const int wholeDigits = std::max(isZero ? 0 : decimal.point, static_cast<int>(std::ranges::count(whole, '0')));
  std::string text = decimal.isNegative && !isZero ? "-" : "";
  // Place 0 is the first after the point, and whole digits have negative places. 7 in "00" starts
  // at -2, where no digit is stored, and gives "07".
  for (int place = -wholeDigits; place < places; ++place) {
    if (place == 0) text += '.';
    text += decimal.DigitAt(decimal.point + place);
  }
  return text;
}

std::string FloatingText(double number, int significantDigits, std::string_view pattern) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  if (!pattern.empty()) return InPattern(ToDecimal(number, significantDigits), pattern);
  // Zero is handled apart because negative zero would keep its sign.
  return number == 0 ? "0" : fmt::format("{:.{}G}", number, significantDigits);
}

}  // namespace

std::string NumberText(double number) { return NumberText(number, {}); }
std::string NumberText(float number) { return NumberText(number, {}); }
std::string NumberText(std::int64_t number) { return std::to_string(number); }

std::string NumberText(double number, std::string_view pattern) { return FloatingText(number, kDoubleDigits, pattern); }
std::string NumberText(float number, std::string_view pattern) { return FloatingText(number, kFloatDigits, pattern); }

std::string NumberText(std::int64_t number, std::string_view pattern) {
  if (pattern.empty()) return NumberText(number);
  // The sign is cut from the text because the lowest 64-bit integer has no positive counterpart.
  const std::string digits = NumberText(number).substr(number < 0 ? 1 : 0);
  return InPattern({number < 0, digits, static_cast<int>(digits.size())}, pattern);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes no leading plus. "+-5" keeps its plus and is therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The template's body is visible only here, so each further `T` needs a line of its own.
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);
template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);

}  // namespace pomvel
