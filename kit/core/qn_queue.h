#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/errors.h"
#include "kit/core/live_iterator.h"

namespace pomvel {

/// A first-in, first-out queue on a ring that grows a few slots at a time and never shrinks. It may change while it is
/// being walked. `Dequeue`, `Peek` and `Last` throw `InvalidOperationError` when it is empty.
template <class T>
class QNQueue {
 public:
  using value_type = T;

  int Count() const { return static_cast<int>(nextEnqueue - nextDequeue); }

  void Enqueue(T item) {
    ResizeIfNecessary();
    buffer[Slot(nextEnqueue++)] = std::move(item);
  }

  T Dequeue() {
    T head = Peek();
    ++nextDequeue;
    return head;
  }

  const T& Peek() const { return NotEmpty()[0]; }
  const T& Last() const { return NotEmpty()[Count() - 1]; }

  /// Counts from the head, and is not bounded by `Count`.
  T& operator[](int index) { return buffer[Slot(nextDequeue + index)]; }
  const T& operator[](int index) const { return buffer[Slot(nextDequeue + index)]; }

  LiveIterator<const QNQueue> begin() const { return {*this, nextDequeue}; }
  std::default_sentinel_t end() const { return {}; }
  LiveIterator<const QNQueue> GetEnumerator() const { return begin(); }

  void Clear() { nextDequeue = nextEnqueue = 0; }

 private:
  friend LiveIterator<const QNQueue>;

  static constexpr int CHUNK_SIZE = 8;

  void ResizeIfNecessary() {
    const int count = Count();
    if (count < std::ssize(buffer)) return;
    std::vector<T> larger(count + CHUNK_SIZE);
    for (int i = 0; i < count; ++i) larger[i] = std::move((*this)[i]);
    buffer = std::move(larger);
    nextDequeue = 0;
    nextEnqueue = count;
  }

  std::size_t Slot(std::int64_t position) const {
    if (buffer.empty()) throw NullReferenceError();
    const std::int64_t slot = position % std::ssize(buffer);
    if (slot < 0) throw IndexOutOfRangeError();
    return static_cast<std::size_t>(slot);
  }

  const QNQueue& NotEmpty() const {
    if (Count() == 0) throw InvalidOperationError();
    return *this;
  }

  const T& AtPosition(std::int64_t position) const { return buffer[Slot(position)]; }
  std::int64_t EndPosition() const { return nextEnqueue; }

  // Positions only ever count up, and are wide enough never to run out.
  std::int64_t nextDequeue = 0;
  std::int64_t nextEnqueue = 0;
  std::vector<T> buffer;
};

}  // namespace pomvel
