/*
 * Tables of inputs and expected results for the small helpers in WFUtils: number formatting,
 * placeholders, comparison, clamping, capitals and mail links. Apart from the mail test, which
 * reads the opened link from TestServices, the calls need no setup.
 */
#include "game/model/economy/wf_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/test_services.h"

namespace pomvel::game {
namespace {

// 999.999 is below 1000 when the suffix is chosen, so it rounds to "1000 " and not to "1 k". The
// last suffix, bz, stands for 1e168; larger numbers keep it, as 1e171 shows.
TEST(NiceNumber, PicksTheSuffixBeforeRounding) {
  const std::pair<double, const char*> cases[] = {
      {0, "0 "},      {-0.5, "-0.5 "},    {999.994, "999.99 "}, {999.999, "1000 "},
      {1000, "1 k"},  {1234, "1.23 k"},   {-1.5e6, "-1.5 M"},   {1e15, "1 aa"},
      {2e93, "2 ba"}, {1e171, "1000 bz"}, {NAN, "0 "},          {INFINITY, "Infinity bz"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(WFUtils::NiceNumber(number), text) << number;
}

TEST(NiceNumber, TheOldFormKeepsOneDecimalBelowAHundred) {
  const std::pair<double, const char*> cases[] = {{12.4, "12"}, {1240, "1.2 K"}, {-250'000, "-250 K"}, {3e6, "3.0 M"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(WFUtils::OldNiceNumber(number), text) << number;
}

// The first argument is itself "{1}", and the second pass fills it too, hence 7 twice. {2} has no
// argument and {0:0.#} carries a format, so both stay.
TEST(WFUtils, FillsOnlyPlainPlaceholdersOneAfterTheOther) {
  EXPECT_EQ(WFUtils::SafeFormat("{0} of {1}, {2} {0:0.#} {", "{1}", 7), "7 of 7, {2} {0:0.#} {");
}

// Compared with 0, a relative difference is total, so 1e-9 fails even at an epsilon of 1.
TEST(WFUtils, ComparesRelativelyExceptNearZero) {
  const std::tuple<double, double, double, bool> cases[] = {
      {100, 101, 0.01, true}, {100, 103, 0.01, false}, {0, 1e-320, 1, true}, {0, 1e-9, 1, false}, {NAN, NAN, 0, true}};
  for (const auto& [a, b, epsilon, isEqual] : cases) EXPECT_EQ(WFUtils::NearlyEqual(a, b, epsilon), isEqual) << b;
}

TEST(WFUtils, StopsAWorkedOutAmountAtTheLargestNumber) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  const std::pair<double, double> cases[] = {
      {1e308 * 3, kLargest}, {INFINITY, kLargest}, {-INFINITY, -kLargest}, {1e308, 1e308}, {-0.5, -0.5}};
  for (const auto& [amount, stopped] : cases) EXPECT_EQ(WFUtils::StopAtLargest(amount), stopped) << amount;
  // NaN has no side to stop at and passes through.
  EXPECT_TRUE(std::isnan(WFUtils::StopAtLargest(NAN)));
}

// The ä takes two bytes in UTF-8, so changing the first byte alone would not do.
TEST(WFUtils, CapitalisesTheFirstLetterOnly) {
  const std::pair<const char*, const char*> cases[] = {{"", ""}, {"small", "Small"}, {"äpfel", "Äpfel"}, {"4h", "4h"}};
  for (const auto& [text, capitalised] : cases) EXPECT_EQ(WFUtils::ToUpperFirstLetter(text), capitalised);
}

// Spaces become %20 rather than +, and the ä is escaped byte by byte.
TEST(WFUtils, EscapesAMailsSubjectAndBody) {
  TestServices services;
  WFUtils::SendEmail("hi@example.org", "Tea & cake+", "ä?");
  EXPECT_EQ(services.openedLinks.at(0), "mailto:hi@example.org?subject=Tea%20%26%20cake%2B&body=%C3%A4%3F");
}

}  // namespace
}  // namespace pomvel::game
