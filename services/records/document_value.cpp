/*
 * Converts nodes of a parsed document into plain values and words the complaint when one does not
 * fit. The typed readers fetch their text through `Bare` or straight from the node, check it, and
 * end in `FailExpecting`, which adds what was found, and then in `Fail`, which adds the place.
 * That place is put together from the chain of parents, so nothing is spent on paths until
 * something goes wrong.
 */
#include "services/records/document_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/number_text.h"
#include "engine/base/type_name.h"

namespace pomvel {
namespace {

using Kind = Document::Kind;

constexpr std::size_t kLongestQuotation = 40;
// 2^53: up to here a double holds every whole number exactly, beyond it neighbours merge.
constexpr double kLargestExactInteger = 1LL << 53;

// Only these spellings count; "yes" or "on" is refused.
constexpr std::pair<std::string_view, bool> kBooleans[] = {{"true", true},   {"True", true},   {"TRUE", true},
                                                           {"false", false}, {"False", false}, {"FALSE", false}};

// Names a node for a message. Long texts are cut and line breaks become spaces, so that the
// message stays short and on one line.
std::string Describe(const Document::Node& node) {
  if (node.kind == Kind::kNull) return "nothing";
  if (node.kind == Kind::kList) return "a list";
  if (node.kind == Kind::kMap) return "a map";
  std::string text = node.text.size() > kLongestQuotation ? node.text.substr(0, kLongestQuotation) + "..." : node.text;
  std::ranges::replace(text, '\n', ' ');
  return fmt::format("{}'{}'", node.kind == Kind::kQuoted ? "the text " : "", text);
}

}  // namespace

const std::string& DocumentValue::Scalar() const {
  return place_.node->kind == Kind::kQuoted ? place_.node->text : Bare("a single value");
}

// Unquoted YAML scalars pass as texts, so `name: 12` reads as "12"; in JSON the number 12 is
// refused.
const std::string& DocumentValue::Text() const {
  const Kind kind = place_.node->kind;
  if (kind != Kind::kQuoted && kind != Kind::kNull && !(kind == Kind::kBare && IsYaml())) FailExpecting("a text");
  return place_.node->text;
}

bool DocumentValue::Bool() const {
  const std::string& text = Bare("true or false");
  for (const auto& [spelling, value] : kBooleans) {
    if (text == spelling) return value;
  }
  FailExpecting("true or false");
}

// Tries an exact integer first, then a double without a fraction: "3.0" gives 3, while "2.5" is no
// whole number. Both bounds are inclusive.
std::int64_t DocumentValue::Integer(std::int64_t min, std::int64_t max) const {
  const std::string& text = Bare("a whole number");
  std::optional<std::int64_t> integer = ParseNumber<std::int64_t>(text);
  if (!integer) {  // It may still be whole, as 3.0 and 1e6 are.
    const std::optional<double> number = ParseNumber<double>(text);
    if (!number || *number != std::floor(*number)) FailExpecting("a whole number");
    // A larger double may already be rounded, so `integer` stays empty and the range complaint
    // below follows, as for 1e17.
    if (std::abs(*number) <= kLargestExactInteger) integer = static_cast<std::int64_t>(*number);
  }
  if (!integer || *integer < min || *integer > max) FailExpecting(fmt::format("a number from {} to {}", min, max));
  return *integer;
}

double DocumentValue::Double() const {
  const std::optional<double> number = ParseNumber<double>(Bare("a number"));
  if (!number || !std::isfinite(*number)) FailExpecting("a number");
  return *number;
}

float DocumentValue::Float() const {
  const std::optional<float> number = ParseNumber<float>(Bare("a number"));
  if (number && std::isfinite(*number)) return *number;
  // What single precision can't hold is either too large or too small. 1e39 fails here, while
  // 1e-60 is within 1 and becomes 0. `Double` itself throws if the text is no number at all.
  if (std::abs(Double()) > 1) FailExpecting("a number within single precision");
  return 0;
}

std::size_t DocumentValue::Choice(std::span<const std::string_view> names) const {
  // JSON gives the index itself, so reordering an enumeration's members changes what stored
  // numbers mean; YAML names are not affected.
  if (!IsYaml()) return static_cast<std::size_t>(Integer(0, std::ssize(names) - 1));
  const auto found = std::ranges::find(names, place_.node->text);
  if (found == names.end()) FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<std::size_t>(found - names.begin());
}

// `target` must point to an object of exactly `type`, since the registered reader casts the bare
// pointer back to it.
void DocumentValue::ReadCustom(const std::type_info& type, void* target) const {
  if (!readers_ || !readers_->readers_.contains(type)) Fail("no reader is registered for " + TypeName(type));
  readers_->readers_.at(type)(target, *this);
}

// Goes down through lists and maps. Quoted texts are tested too, so "-5" in quotes fails; map keys
// are not looked at.
void DocumentValue::RefuseNumbersBelowZero() const {
  const Kind kind = place_.node->kind;
  if (kind == Kind::kMap || kind == Kind::kList) {
    for (std::size_t i = 0; i < place_.node->children.size(); ++i) (*this)[i].RefuseNumbersBelowZero();
  } else if (kind != Kind::kNull) {
    const std::optional<double> number = ParseNumber<double>(place_.node->text);
    if (number && *number < 0) FailExpecting("a number of 0 or more");
  }
}

std::string DocumentValue::Where() const {
  return fmt::format("{}:{}{}{}", document_.name, place_.line, parent_ ? ": " : "", Path());
}

void DocumentValue::Fail(std::string_view problem) const {
  throw DocumentError(fmt::format("{}: {}", Where(), problem));
}

void DocumentValue::NoteUnknownKey() const {
  if (IsYaml() && !Key().starts_with('.')) Log::Warning(Where() + ": unknown key");
}

// Builds the path from the root down by recursion: "nodes", "nodes.farm", "nodes.farm.waggons",
// "nodes.farm.waggons[1]". The root adds nothing.
std::string DocumentValue::Path() const {
  if (!parent_) return {};
  const std::string path = parent_->Path();
  // The index is the distance from the start of the parent's children, which works only because
  // `place_` refers to the element itself and not to a copy.
  if (parent_->IsList()) return fmt::format("{}[{}]", path, &place_ - parent_->place_.node->children.data());
  return path.empty() ? Key() : path + "." + Key();
}

std::size_t DocumentValue::SizeAs(Kind kind, std::string_view expected) const {
  // A key with nothing after it thus counts as an empty list or map, of size 0.
  const bool isOmitted = IsNull() && parent_;  // A whole document of nothing is damage, not an omission.
  if (place_.node->kind != kind && !isOmitted) FailExpecting(expected);
  return place_.node->children.size();
}

// The gate for numbers and booleans: a quoted "12" is a text and fails here.
const std::string& DocumentValue::Bare(std::string_view expected) const {
  if (place_.node->kind != Kind::kBare) FailExpecting(expected);
  return place_.node->text;
}

void DocumentValue::FailExpecting(std::string_view expected) const {
  Fail(fmt::format("expected {}, found {}", expected, Describe(*place_.node)));
}

}  // namespace pomvel
