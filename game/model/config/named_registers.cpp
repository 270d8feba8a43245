/*
 * Hands out the indexes of register names and keeps each file's values in an array by index. The
 * list of names is shared by all files and only grows at its end, so an index keeps its meaning
 * while the list lasts.
 */
#include "game/model/config/named_registers.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/per_game.h"

namespace pomvel::game {
namespace {

PerGame<std::vector<std::string>> names;

}  // namespace

int NamedRegisters::RegisterName(std::string_view name) {
  auto found = std::ranges::find(*names, name);
  // Appends, since `found` is the end here. The new iterator must be kept, as growth invalidates
  // the old one.
  if (found == names->end()) found = names->emplace(found, name);
  return static_cast<int>(found - names->begin());
}

const std::string& NamedRegisters::NameOf(int idx) {
  // The cast turns a negative index into a huge one, so one test covers both ends.
  if (static_cast<std::size_t>(idx) >= names->size()) throw IndexOutOfRangeError();
  return (*names)[idx];
}

NamedRegisters::NamedRegisters(const Amounts& valuesByName) {
  for (const auto& [name, value] : valuesByName) Set(RegisterName(name), value);
}

void NamedRegisters::Set(const NamedRegisters& other) {
  // Grows but never shrinks: {1, 2, 3} set from {7, 8} becomes {7, 8, 3}.
  if (values.size() < other.values.size()) values.resize(other.values.size());
  std::ranges::copy(other.values, values.begin());
}

void NamedRegisters::Clear() { std::ranges::fill(values, 0); }

Generator<QNTuple<std::string, double>> NamedRegisters::EnumNameValue() const {
  for (int idx = 0; idx < std::ssize(values); ++idx) {
    const QNTuple entry{NameOf(idx), values[idx]};  // Named, because g++ 12 mishandles an aggregate made in a co_yield.
    co_yield entry;
  }
}

void NamedRegisters::GrowToHold(int idx) {
  // Must come before the resize: -1 would wrap round to a size of 0 and drop all values.
  if (idx < 0) throw IndexOutOfRangeError();
  values.resize(static_cast<std::size_t>(idx) + 1);
}

}  // namespace pomvel::game
