#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace pomvel {

/// Reports how often each iteration allocated, from its construction to its destruction, as the counter "allocations".
class CountAllocations {
 public:
  explicit CountAllocations(benchmark::State& state);
  ~CountAllocations();

 private:
  benchmark::State& state_;
  std::size_t before_;
};

}  // namespace pomvel
