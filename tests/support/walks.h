#pragma once

#include <vector>

#include "engine/base/generator.h"

namespace pomvel {

/// The elements of two walks of one sequence, the second made whole while the first waits at its first element.
template <class T>
std::vector<std::vector<T>> TwoWalks(Generator<T> sequence) {
  std::vector<std::vector<T>> walks(2);
  auto first = sequence.begin();
  if (first != sequence.end()) {
    walks[0].push_back(*first);
    ++first;
  }
  walks[1] = sequence.ToVector();
  for (; first != sequence.end(); ++first) walks[0].push_back(*first);
  return walks;
}

}  // namespace pomvel
