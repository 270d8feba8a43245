#pragma once

namespace pomvel::QNDictExtension {

template <class Map>
typename Map::mapped_type GetDefault(const Map& d, const auto& key, const typename Map::mapped_type& defaultVal) {
  const auto found = d.find(key);
  return found == d.end() ? defaultVal : found->second;
}

/// Adds to the value under `key`, which counts as `defaultVal` when there is none, and returns the sum.
inline double Inc(auto& d, const auto& key, double inc, double defaultVal) {
  return d.try_emplace(key, defaultVal).first->second += inc;
}

}  // namespace pomvel::QNDictExtension
