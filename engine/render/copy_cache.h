#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/bitmap.h"

namespace pomvel {

/// A texture's region at some size.
struct CopyKey {
  std::uint64_t revision;
  TexelRect region;
  int width;
  int height;

  bool operator==(const CopyKey&) const = default;
};

/// Keeps what a painter has made of textures. Over its budget, it drops whatever the last frame did without.
template <class Copy>
class CopyCache {
 public:
  explicit CopyCache(std::int64_t budgetInBytes) : budget_(budgetInBytes) {}

  /// The result is good until `NextFrame`. `make` may ask for other copies.
  const Copy& Get(const CopyKey& key, const auto& make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      found = entries_.emplace(key, Entry{make()}).first;
      bytes_ += Bytes(key);
    }
    found->second.lastUsed = frame_;
    return found->second.copy;
  }

  void NextFrame() {
    if (bytes_ > budget_) {
      std::erase_if(entries_, [this](const auto& entry) {
        const bool isIdle = entry.second.lastUsed != frame_;
        if (isIdle) bytes_ -= Bytes(entry.first);
        return isIdle;
      });
    }
    ++frame_;
  }

 private:
  struct Entry {
    Copy copy;
    std::uint64_t lastUsed = 0;
  };

  struct Hash {
    std::size_t operator()(const CopyKey& key) const noexcept {
      std::size_t hash = key.revision;
      for (const int part : {key.region.x, key.region.y, key.width, key.height}) hash = hash * 8191 + part;
      return hash;
    }
  };

  static std::int64_t Bytes(const CopyKey& key) {
    constexpr std::int64_t kBookkeeping = 256;
    return std::int64_t{key.width} * key.height * std::int64_t{sizeof(Pixel)} + kBookkeeping;
  }

  std::unordered_map<CopyKey, Entry, Hash> entries_;
  std::int64_t budget_;
  std::int64_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace pomvel
