/*
 * Pins down how numbers, format strings and engine values become text, and how text becomes a
 * number. The tables gather awkward cases: halves, signs that vanish in rounding, values at the
 * edge of a type, and malformed input. A failure prints the input where the texts alone would not
 * tell which case it was.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include "engine/base/color.h"
#include "engine/base/errors.h"
#include "engine/base/guid.h"
#include "engine/base/shapes.h"

namespace pomvel {
namespace {

enum class Flavour { PLAIN, MINT };
// The names stand in the order of the values. A value beyond them is written as its number, as
// Flavour{7} is below.
constexpr auto EnumNames(Flavour) { return Names("PLAIN", "MINT"); }

TEST(NumberText, FillsPatternsAndRoundsHalvesAwayFromZero) {
  // As a double, 1.005 lies slightly below the half, yet it must give "1.01", so rounding goes by
  // the decimal digits. A 0 in the pattern insists on a digit, while # drops a zero at the end:
  // 12.304 under "0.0#" rounds to 12.30 and gives "12.3". A negative number that rounds to zero
  // loses its sign.
  const std::tuple<double, const char*, const char*> cases[] = {{1.005, "0.##", "1.01"},
                                                                {2.5, "0", "3"},
                                                                {-2.5, "0", "-3"},
                                                                {999.999, "0.##", "1000"},
                                                                {0.1, "0.##", "0.1"},
                                                                {0.004, "0.##", "0"},
                                                                {-0.004, "0.##", "0"},
                                                                {0.005, "0.##", "0.01"},
                                                                {0.0004, "0.0", "0.0"},
                                                                {7, "00", "07"},
                                                                {100, "00", "100"},
                                                                {0, "0.0", "0.0"},
                                                                {0.5, "#.#", ".5"},
                                                                {12.304, "0.0#", "12.3"},
                                                                {1e17, "0", "100000000000000000"},
                                                                {NAN, "0.##", "NaN"},
                                                                {-INFINITY, "0", "-Infinity"}};
  for (const auto& [number, pattern, text] : cases) EXPECT_EQ(NumberText(number, pattern), text) << number;
  // Its magnitude is one more than INT64_MAX, so the number can't be negated as an int64 to get
  // its digits.
  EXPECT_EQ(NumberText(INT64_MIN, "00"), "-9223372036854775808");
}

TEST(NumberText, TheGeneralFormHidesBinaryNoise) {
  // 0.1 + 0.2 is 0.30000000000000004 as a double. At 1e15 and 1e-5 the exponent form has taken
  // over, with at least two digits in the exponent.
  const std::pair<double, const char*> cases[] = {{3, "3"},        {0.1 + 0.2, "0.3"}, {-0.0, "0"},
                                                  {1e15, "1E+15"}, {1e-5, "1E-05"},    {123456789012, "123456789012"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(NumberText(number), text);
  // Widened to a double this is 0.10000000149..., so a float needs fewer digits than a double.
  EXPECT_EQ(NumberText(0.1f), "0.1");
}

TEST(ParseNumber, TakesTheWholeTextOrNothing) {
  EXPECT_EQ(ParseNumber<double>(" +1.5e3 "), 1500);
  // Space around the number is fine, but not inside it; 1e999 is too large for a double.
  for (const char* text : {"", "1x", "1,5", "+-1", "1e999", "1 2"}) EXPECT_FALSE(ParseNumber<double>(text)) << text;
  // One more than the largest 32-bit int.
  EXPECT_FALSE(ParseNumber<int>("2147483648"));
}

TEST(Format, FillsNumberedPlaceholdersWithoutReadingTheArguments) {
  // Doubled braces stand for single ones, and the "{0}" that comes in as an argument is left as it
  // is.
  EXPECT_EQ(Format("{1}{0:00} {{{1}}}", 5, "{0}"), "{0}05 {{0}}");
  // There is one argument, so index 1 is out of range; "{0:zz}" has a valid index but no valid
  // pattern.
  for (const char* format : {"{1}", "{", "}", "{x}", "{-1}", "{0:zz}"}) {
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
}

TEST(ToText, KnowsTheEnginesValues) {
  // Vectors show one decimal with halves away from zero, so 2.25 gives 2.3.
  const std::pair<std::string, const char*> cases[] = {
      {ToText(true), "True"},
      {ToText(Flavour::MINT), "MINT"},
      {ToText(Flavour{7}), "7"},
      {ToText(std::optional<int>()), ""},
      {ToText(std::optional(Vec2(1, 2.25))), "(1.0, 2.3)"},
      {ToText(Bounds{{1, 2, 3}, Vec3(0.5f)}), "Center: (1.0, 2.0, 3.0), Extents: (0.5, 0.5, 0.5)"},
      {ToText(colors::kRed), "RGBA(1.000, 0.000, 0.000, 1.000)"},
      {ToText(Guid{0x0123456789abcdef, 0xfedcba9876543210}), "01234567-89ab-cdef-fedc-ba9876543210"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace pomvel
