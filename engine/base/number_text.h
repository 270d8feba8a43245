#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale.

namespace pomvel {

/// The general form: 15 significant digits for a double and 7 for a float, no trailing zeros, and an exponent only for
/// the very large or small ("12.5", "1E+15", "1E-05", "NaN", "Infinity").
std::string NumberText(double number);
std::string NumberText(float number);
std::string NumberText(std::int64_t number);

/// The number in a pattern of digit places around an optional point: "0" is always written and "#" only where it
/// matters ("0.##", "00", "0.0"). Halves round away from zero, judged by the digits of the general form, so 1.005 in
/// "0.00" is 1.01. An empty pattern gives the general form; any other throws `FormatError`.
std::string NumberText(double number, std::string_view pattern);
std::string NumberText(float number, std::string_view pattern);
std::string NumberText(std::int64_t number, std::string_view pattern);

/// The number that the whole of `text` spells, white space and a leading plus aside; nothing when it is out of range.
/// `T` is `float`, `double`, `int` or `std::int64_t`.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

}  // namespace pomvel
