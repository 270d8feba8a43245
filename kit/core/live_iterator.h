#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace pomvel {

/// Walks one of the kit's containers by position and asks it afresh at every step, so the container may change and even
/// grow during the walk. An element that the loop holds by reference lasts only until it grows.
template <class Container>
class LiveIterator {
 public:
  using value_type = typename Container::value_type;
  using difference_type = std::ptrdiff_t;

  LiveIterator() = default;
  LiveIterator(Container& container, std::int64_t position) : container_(&container), position_(position) {}

  decltype(auto) operator*() const { return container_->AtPosition(position_); }
  LiveIterator& operator++() {
    ++position_;
    return *this;
  }
  void operator++(int) { ++position_; }
  bool operator==(std::default_sentinel_t) const { return position_ >= container_->EndPosition(); }

 private:
  Container* container_ = nullptr;
  std::int64_t position_ = 0;
};

}  // namespace pomvel
