/*
 * Begins and ends lives by slot number. A Life remembers its slot's generation, and ending it
 * raises the slot's own, so every copy of that Life reads as over at once.
 */
#include "engine/base/ref.h"

#include <vector>

#include "engine/base/errors.h"

namespace pomvel {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
  // Never destroyed: objects with static storage end their lives in no particular order.
  static union Immortal {
    Immortal() : slots() {}
    ~Immortal() {}
    Slots slots;
  } immortal;
  return immortal.slots;
}

}  // namespace

Life Life::Begin() {
  Slots& slots = TheSlots();
  Life life;
  if (slots.free.empty()) {
    life.slot_ = static_cast<std::uint32_t>(slots.generations.size());
    slots.generations.push_back(1);
    // push_back may have moved the array that IsOver reads through this pointer.
    generations_ = slots.generations.data();
  } else {
    life.slot_ = slots.free.back();
    slots.free.pop_back();
  }
  life.generation_ = slots.generations[life.slot_];
  return life;
}

void Life::End() const {
  if (IsOver()) return;
  Slots& slots = TheSlots();
  // Generation 0 means over, so a slot that wraps round to it is retired instead of reused.
  const bool isWornOut = ++slots.generations[slot_] == 0;
  if (!isWornOut) slots.free.push_back(slot_);
}

void ThrowEmptyRef() { throw NullReferenceError("used an empty Ref"); }

}  // namespace pomvel
