/*
 * Appends JSON pieces to one string. Commas are never tracked: `WriteBare` infers them from the
 * last character, so each value and key has to begin through it, while closing brackets, colons
 * and the rest of a text are appended directly.
 */
#include "services/records/json_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace pomvel {
namespace {

/// The shortest text that reads back as the same number.
template <std::floating_point T>
std::string FiniteText(T number) {
  using Limits = std::numeric_limits<T>;
  // JSON has no spelling for NaN or infinity. NaN needs its own case, as `clamp` would not catch
  // it.
  return fmt::to_string(std::isnan(number) ? T{0} : std::clamp(number, Limits::lowest(), Limits::max()));
}

// Printable ASCII that needs no escape. Bytes beyond ASCII fail one of the two bounds whether
// `char` is signed or not.
bool StandsForItself(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

}  // namespace

void JsonWriter::WriteBare(std::string_view text) {
  // After `{"a":1` the last character is 1, so the next key gets a comma. A text that ends in a
  // bracket can't mislead this, as its closing quote comes last.
  const bool followsValue = !text_.empty() && text_.back() != '{' && text_.back() != '[' && text_.back() != ':';
  if (followsValue) text_ += ',';
  text_ += text;
}

void JsonWriter::WriteText(std::string_view text) {
  if (!std::ranges::all_of(text, StandsForItself)) {
    return WriteBare(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  // The opening quote goes through `WriteBare` to get its comma; the text itself must not.
  WriteBare("\"");
  text_ += text;
  text_ += '"';
}

void JsonWriter::WriteNumber(std::int64_t number) { WriteBare(fmt::format_int(number).c_str()); }
void JsonWriter::WriteNumber(float number) { WriteBare(FiniteText(number)); }
void JsonWriter::WriteNumber(double number) { WriteBare(FiniteText(number)); }

}  // namespace pomvel
