/*
 * Replaces the global new and delete to count allocations per thread, and reports the difference
 * between two readings as a benchmark counter. What other threads allocate is left out.
 */
#include "tools/bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

// Not inlined, or the compiler would see `free` meet `new` and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would pass for a failure, so an empty request takes one byte.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace pomvel {

CountAllocations::CountAllocations(benchmark::State& state) : state_(state), before_(allocations) {}

CountAllocations::~CountAllocations() {
  const auto count = static_cast<double>(allocations - before_);
  // kAvgIterations divides the total by the number of iterations.
  state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace pomvel
