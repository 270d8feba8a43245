#pragma once

#include <concepts>
#include <cstdint>

#include "kit/core/qn_list.h"

namespace pomvel {

/// Remembers a few results in slots that it scans. Once they are full it overwrites them in turn, however much each
/// has been used. With no slots it remembers nothing.
template <class TKey, class TValue>
class QNRUCache {
 public:
  explicit QNRUCache(int cacheCapacity) : cacheCapacity(cacheCapacity) {}

  TValue Get(const TKey& key, std::invocable<const TKey&> auto&& callback) {
    for (const Entry& entry : cache) {
      if (entry.Key == key) return entry.Value;
    }
    TValue value = callback(key);
    if (cache.Count() < cacheCapacity) {
      cache.Add({key, value});
    } else if (cache.Count() > 0) {
      cache[static_cast<int>(nextAddIndex++ % cache.Count())] = {key, value};
    }
    return value;
  }

  /// The turn stays where it was.
  void Clear() { cache.Clear(); }

 private:
  struct Entry {
    TKey Key;
    TValue Value;
  };

  int cacheCapacity;
  QNList<Entry> cache;
  std::uint64_t nextAddIndex = 0;
};

}  // namespace pomvel
