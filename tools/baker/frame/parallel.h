#pragma once

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace pomvel::baker {

/// Calls `work(index)` for every index below the count, on all cores. An exception in the work reaches the caller.
void ParallelFor(size_t count, const auto& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    }));
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace pomvel::baker
