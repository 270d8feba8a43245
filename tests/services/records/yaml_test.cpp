/*
 * Checks how YAML documents become records: anchors, merge keys, the exact place named in a
 * complaint, and limits on documents that would expand without end. Parsing and binding go through
 * one helper, so a complaint may come from either step. The sample records are the ones the JSON
 * tests use, and JSON output serves to compare nested values.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "services/records/json.h"
#include "tests/services/records/sample_records.h"
#include "tests/support/log_capture.h"

namespace pomvel::sample {
namespace {

Crate ReadCrate(std::string_view text) { return ReadDocument<Crate>(Document::ParseYaml(text, "crate.yaml")); }

// Keys that begin with a dot hold anchors and cause no warning. `ownWins` keeps its own count of 2
// although the merge comes after it, and its quoted "~" is a text, not a null. In `firstWins` the
// earlier entry of the list wins: the count is 20 from `many`, and the name comes from `red`, as
// `many` has none. The empty `things` is an empty list.
constexpr std::string_view kCrate = R"(
.shared:
  - &red {name: red, count: 10}
  - &many {count: 20}
name: 12
size: LARGE
isOpen: True
anchor: [1, 2]
box: {m_Center: {x: 3}}
things:
inner:
  weight: +.5
byName:
  plain: *red
  ownWins: {count: 2, <<: *red, name: "~"}
  firstWins:
    <<: [*many, *red]
)";

TEST(Yaml, BindsFieldsInDocumentOrderThroughAnchorsAndMergeKeys) {
  const LogCapture log;
  const Crate crate = ReadCrate(kCrate);
  EXPECT_EQ(crate.name, "12");
  EXPECT_EQ(crate.count, 1);
  EXPECT_EQ(crate.size, Size::LARGE);
  EXPECT_TRUE(crate.isOpen);
  EXPECT_EQ(crate.anchor, Vec2(1, 2));
  EXPECT_EQ(crate.box.center, Vec3(3, 0, 0));
  EXPECT_EQ(crate.inner->weight, 0.5);
  EXPECT_EQ(ToJson(crate.byName), R"({"plain":{"name":"red","count":10},"ownWins":{"name":"~","count":2},)"
                                  R"("firstWins":{"name":"red","count":20}})");
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST(Yaml, AnUnknownKeyIsAWarning) {
  const LogCapture log;
  EXPECT_EQ(ReadCrate("inner:\n  colour: red\n  count: 4").inner->count, 4);
  // The warning doesn't stop the reading: `count` after the unknown key is still bound.
  EXPECT_THAT(log.warnings, testing::ElementsAre("crate.yaml:2: inner.colour: unknown key"));
}

TEST(Yaml, AFaultNamesFileLineAndField) {
  // Line numbers start at 1 and point at the faulty value, not at the record's start. A key
  // without a value is nothing, which a number field refuses but a list accepts.
  const std::pair<const char*, const char*> cases[] = {
      {"# nothing", "crate.yaml:1: the document is empty"},
      {"just words", "crate.yaml:1: expected a map, found 'just words'"},
      {"name: a\nthings: [{", "crate.yaml:2: not valid YAML"},
      {"name: *nobody", "crate.yaml:1: not valid YAML"},
      {"name: a\n---\nname: b", "crate.yaml:2: unexpected text after the end"},
      {"name: a\nname: b", "crate.yaml:2: name: the key occurs twice"},
      {"[a]: b", "crate.yaml:1: a key must be a text"},
      {"<<: 5", "crate.yaml:1: <<: expected a map"},
      {"things:\n- count: 1\n- count: lots", "crate.yaml:3: things[1].count: expected a whole number, found 'lots'"},
      {"\nsize: HUGE", "crate.yaml:2: size: expected one of SMALL, LARGE, found 'HUGE'"},
      {"weight:\nname: a", "crate.yaml:1: weight: expected a number, found nothing"},
      {"weight: nan", "crate.yaml:1: weight: expected a number"},
      {"weight: 1e999", "crate.yaml:1: weight: expected a number"},
      {"weight: -0.5", "crate.yaml:1: weight: expected a number of 0 or more, found '-0.5'"},
      {"byName:\n  a: {name: x, count: 2}\n  b: {count: -1}",
       "crate.yaml:3: byName.b.count: expected a number of 0 or more"},
      {"count: inf", "crate.yaml:1: count: expected a number from"},
      {"isOpen: 1", "crate.yaml:1: isOpen: expected true or false"},
      {"anchor: [1, 2, 3]", "crate.yaml:1: anchor: expected 2 numbers"},
      {"byName: [a]", "crate.yaml:1: byName: expected a map, found a list"},
      {"name: {a: b}", "crate.yaml:1: name: expected a text, found a map"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT(ComplaintOf([text = text] { ReadCrate(text); }), testing::StartsWith(complaint));
  }
}

/// Anchors that each refer to the one before, through `link`.
std::string Chain(int length, std::string_view link) {
  // With the link `{{inner: *a{0}}}` and length 2 this gives `.1: &a1 {inner: *a0}`, `.2: &a2
  // {inner: *a1}` and `inner: *a2`. The link is itself a format string, so its literal braces are
  // doubled.
  std::string text = ".0: &a0 {name: x}\n";
  for (int i = 1; i <= length; ++i) text += fmt::format(".{0}: &a{0} {1}\n", i, fmt::format(fmt::runtime(link), i - 1));
  return text + fmt::format("inner: *a{}", length);
}

TEST(Yaml, HostileDocumentsAreRefused) {
  // Thirty links of four aliases stand for 4^30, about 10^18, values in a text of some thirty
  // lines, so the size must be limited while aliases are expanded. The chain of 500 has one alias
  // per link and grows in depth instead. A loop refers to an anchor whose value isn't finished
  // yet.
  const std::pair<std::string, const char*> cases[] = {
      {"inner: &loop {inner: *loop}", "inside the value it names"},
      {"inner: &loop {<<: *loop}", "inside the value it names"},
      {Chain(30, "[*a{0}, *a{0}, *a{0}, *a{0}]"), "too large"},
      {Chain(30, "{{<<: [*a{0}, *a{0}, *a{0}, *a{0}]}}"), "too large"},
      {Chain(500, "{{inner: *a{0}}}"), "nested too deeply"},
      {std::string(10'000, '['), "nested too deeply"},
      {",", "after the end"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT(ComplaintOf([&text = text] { ReadCrate(text); }), testing::HasSubstr(complaint));
  }
}

TEST(Yaml, RandomDamageGivesARecordOrAComplaint) {
  constexpr std::string_view kMarks = "[]{},:-?&*!|>'\"%#\\\t\n\xFF";
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    std::string text(kCrate);
    // Two bytes become marks that carry meaning in YAML, or a byte that isn't UTF-8. Even rounds
    // also cut the text short, possibly to nothing.
    for (int i = 0; i < 2; ++i) text[random() % text.size()] = kMarks[random() % kMarks.size()];
    if (round % 2 == 0) text.resize(random() % text.size());
    ASSERT_NO_THROW(ComplaintOf([&] { ReadCrate(text); })) << text;
  }
}

}  // namespace
}  // namespace pomvel::sample
