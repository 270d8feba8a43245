#pragma once

#include <functional>
#include <unordered_map>
#include <utility>

namespace pomvel {

/// Remembers every result of a function, which may itself call `Get`. When the function throws, nothing is remembered.
template <class TKey, class TValue, class Hash = std::hash<TKey>>
class QNCache {
 public:
  explicit QNCache(std::function<TValue(const TKey&)> funGetEntry) : funGetEntry(std::move(funGetEntry)) {}

  /// Good until `Clear`.
  const TValue& Get(const TKey& k) {
    const auto found = cache.find(k);
    return found != cache.end() ? found->second : cache.try_emplace(k, funGetEntry(k)).first->second;
  }

  void Clear() { cache.clear(); }

 private:
  std::function<TValue(const TKey&)> funGetEntry;
  std::unordered_map<TKey, TValue, Hash> cache;
};

}  // namespace pomvel
