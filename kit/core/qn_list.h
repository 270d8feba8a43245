#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/errors.h"
#include "kit/core/live_iterator.h"

namespace pomvel {

/// An array list that hides nothing: hot loops may read `buffer` and `size` directly. Removal keeps the order, and
/// neither removal nor `Clear` wipes the slots beyond `size`. It may change while it is being walked.
template <class T>
class QNList {
 public:
  using value_type = T;

  /// Its length is the capacity; empty until the first `Add`.
  std::vector<T> buffer;
  int size = 0;

  int Count() const { return size; }

  /// Bounded by the capacity, not by `size`.
  T& operator[](int index) { return buffer[Checked(index)]; }
  const T& operator[](int index) const { return buffer[Checked(index)]; }

  LiveIterator<QNList> begin() { return {*this, 0}; }
  LiveIterator<const QNList> begin() const { return {*this, 0}; }
  std::default_sentinel_t end() const { return {}; }
  LiveIterator<const QNList> GetEnumerator() const { return begin(); }

  void Add(T item) {
    if (size == Capacity()) AllocateMore();
    buffer[size++] = std::move(item);
  }

  void AddRange(std::span<const T> items) {
    // Copied first: the items may lie in this very buffer.
    for (T& item : std::vector<T>(items.begin(), items.end())) Add(std::move(item));
  }

  void Insert(int index, T item) {
    if (index < 0 || index > size) throw ArgumentOutOfRangeError();
    Add(std::move(item));
    std::rotate(buffer.begin() + index, buffer.begin() + size - 1, buffer.begin() + size);
  }

  /// The first equal element only. Like the two below, it does nothing when it misses.
  void Remove(const T& item) { RemoveAt(IndexOf(item)); }
  void RemoveAt(int index) { RemoveManyAt(index, 1); }

  void RemoveManyAt(int index, int count) {
    if (buffer.empty() || std::int64_t{index} + count > size) return;
    if (index < 0 || count < 0) throw IndexOutOfRangeError();
    const auto gap = buffer.begin() + index;
    std::fill_n(gap, count, T{});
    if (count > 0) std::copy(gap + count, buffer.begin() + size, gap);
    size -= count;
  }

  bool Contains(const T& item) const { return IndexOf(item) < size; }
  std::vector<T> ToArray() const { return {buffer.begin(), buffer.begin() + size}; }

  void Clear() { size = 0; }
  void Release() { *this = {}; }

 private:
  friend LiveIterator<QNList>;
  friend LiveIterator<const QNList>;

  static constexpr int kFirstCapacity = 32;

  int Capacity() const { return static_cast<int>(buffer.size()); }
  void AllocateMore() { buffer.resize(std::max(2 * Capacity(), kFirstCapacity)); }
  void Trim() { buffer = ToArray(); }

  /// `size` when there is none.
  int IndexOf(const T& item) const {
    return static_cast<int>(std::find(buffer.begin(), buffer.begin() + size, item) - buffer.begin());
  }

  int Checked(int index) const {
    if (buffer.empty()) throw NullReferenceError();
    if (index < 0 || index >= Capacity()) throw IndexOutOfRangeError();
    return index;
  }

  T& AtPosition(std::int64_t position) { return buffer[position]; }
  const T& AtPosition(std::int64_t position) const { return buffer[position]; }
  std::int64_t EndPosition() const { return size; }
};

}  // namespace pomvel
