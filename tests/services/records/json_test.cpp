/*
 * Checks that records survive the trip to JSON and back, and that bad input ends in a
 * `DocumentError` naming source, line and field. Exact round trips are tested on a full sample
 * record and on extreme numbers. Damaged input is tested both with chosen cases and with random
 * edits.
 */
#include "services/records/json.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>

#include "tests/services/records/sample_records.h"
#include "tests/support/log_capture.h"

namespace pomvel::sample {
namespace {

// Written exactly as `ToJson` writes it, with the fields in the order of `Crate::Fields`, so that
// reading and writing must give back the same text. The stamp is 2^53 + 1, which a double can't
// hold, so it shows that whole numbers don't pass through one. Brackets and colons inside names
// must not be taken for structure.
constexpr std::string_view kCrate =
    R"({"name":"a \"b\"\n\\ é","count":-3,"weight":1e+300,"tilt":0.1,"isOpen":true,"size":1,"stamp":9007199254740993,)"
    R"("anchor":{"x":1.5,"y":-2},"box":{"m_Center":{"x":1,"y":2,"z":3},"m_Extents":{"x":4,"y":5,"z":6}},)"
    R"("things":[{"name":"[","count":2},{"name":"","count":3}],)"
    R"("byName":{"z":{"name":":","count":4},"a":{"name":"{","count":5}},"inner":null})";

TEST(Json, ReadsAndWritesEveryKindOfField) {
  const auto crate = FromJson<Crate>(kCrate);
  EXPECT_EQ(crate.name, "a \"b\"\n\\ é");
  EXPECT_EQ(crate.size, Size::LARGE);
  EXPECT_EQ(crate.stamp, 9007199254740993);
  EXPECT_EQ(crate.box, (Bounds{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(ToJson(crate), kCrate);
}

TEST(Json, MissingFieldsKeepTheirDefaultsAndStrangeOnesPassInSilence) {
  const LogCapture log;
  // 2.0 is accepted for an `int` because it has no fraction.
  EXPECT_EQ(ToJson(FromJson<Thing>(R"({"colour": [1], "count": 2.0})")), R"({"name":"nameless","count":2})");
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST(Json, NumbersComeBackExactly) {
  // Includes the smallest subnormal and the largest finite values of both types, where a digit too
  // few would change the number.
  const std::vector<double> doubles{0.1, 1.0 / 3, 5e-324, -1.7976931348623157e308, 123456789012345678901234.0};
  const std::vector<float> floats{0.1f, 1.f / 3, 1e-45f, 3.4028235e38f, 16777216.f};
  EXPECT_EQ(FromJson<std::vector<double>>(ToJson(doubles)), doubles);
  EXPECT_EQ(FromJson<std::vector<float>>(ToJson(floats)), floats);
}

TEST(Json, WhateverIsWrittenCanBeRead) {
  using Limits = std::numeric_limits<double>;
  // JSON has no notation for these, so they're written as the nearest thing it can hold: 0 for NaN
  // and the largest finite value of the same sign for an infinity. Likewise a byte that isn't
  // UTF-8 becomes U+FFFD.
  const std::vector<double> amounts{Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()};
  EXPECT_THAT(FromJson<std::vector<double>>(ToJson(amounts)), testing::ElementsAre(0, Limits::max(), Limits::lowest()));
  EXPECT_EQ(FromJson<float>(ToJson(std::numeric_limits<float>::infinity())), std::numeric_limits<float>::max());
  EXPECT_EQ(FromJson<Thing>(ToJson(Thing{"a\xFF"})).name, "a\uFFFD");
}

TEST(Json, DamageIsReportedWithItsPlace) {
  // The texts are compared as beginnings, so some leave out the tail of the message. 1e39 fits a
  // double but not a float, and 2 is past the last of the two sizes. The long run of brackets must
  // hit a depth limit before it can exhaust the stack.
  const std::pair<std::string, const char*> cases[] = {
      {"", "save:1: not valid JSON: unexpected end of input"},
      {"{\n\"name\": \"cut sh", "save:2: not valid JSON: invalid string"},
      {"{} {}", "save:1: not valid JSON"},
      {R"({"weight": 1e999})", "save:1: not valid JSON: number overflow"},
      {"null", "save:1: expected a map, found nothing"},
      {"{\n\"count\": 1.5\n}", "save:2: count: expected a whole number, found '1.5'"},
      {R"({"count": 3000000000})", "save:1: count: expected a number from -2147483648 to 2147483647"},
      {R"({"stamp": 1e30})", "save:1: stamp: expected a number from"},
      {R"({"tilt": 1e39})", "save:1: tilt: expected a number within single precision"},
      {R"({"size": 2})", "save:1: size: expected a number from 0 to 1"},
      {R"({"weight": "1"})", "save:1: weight: expected a number, found the text '1'"},
      {R"({"things": [{}, {"name": 5}]})", "save:1: things[1].name: expected a text"},
      {std::string(100'000, '['), "save:1: nested too deeply"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT(ComplaintOf([&text = text] { FromJson<Crate>(text, "save"); }), testing::StartsWith(complaint));
  }
}

TEST(Json, RandomDamageGivesARecordOrAComplaint) {
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    std::string text(kCrate);
    text[random() % text.size()] = kCrate[random() % kCrate.size()];
    text.erase(random() % text.size(), random() % 3);
    // `ComplaintOf` swallows a `DocumentError` alone, so any other exception fails the round and
    // prints its text.
    ASSERT_NO_THROW(ComplaintOf([&] { FromJson<Crate>(text); })) << text;
  }
}

}  // namespace
}  // namespace pomvel::sample
