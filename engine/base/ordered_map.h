#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/base/errors.h"

namespace pomvel {

/// A map that keeps its entries in the order they were first inserted. Entries never move, so references and iterators
/// last until their own entry is erased, and a walk also visits entries added on the way. Text keys are looked up by
/// `std::string_view`. Most maps hold a handful of entries and are simply scanned; larger ones grow an index.
template <class Key, class Value>
class OrderedMap {
  using Entries = std::list<std::pair<const Key, Value>>;
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) insert_or_assign(key, value);
  }
  OrderedMap(const OrderedMap& other) : entries_(other.entries_) { IndexIfLarge(); }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(const KeyView& key) {
    if (index_.empty()) return std::find_if(begin(), end(), [&](const auto& entry) { return entry.first == key; });
    const auto found = index_.find(key);
    return found == index_.end() ? end() : found->second;
  }
  const_iterator find(const KeyView& key) const { return const_cast<OrderedMap&>(*this).find(key); }
  bool contains(const KeyView& key) const { return find(key) != end(); }

  /// The value under `key`, or null.
  Value* TryGet(const KeyView& key) {
    const auto found = find(key);
    return found == end() ? nullptr : &found->second;
  }
  const Value* TryGet(const KeyView& key) const { return const_cast<OrderedMap&>(*this).TryGet(key); }

  /// The value under `key`; throws `KeyNotFoundError` without one.
  Value& at(const KeyView& key) {
    if (Value* value = TryGet(key)) return *value;
    if constexpr (std::is_same_v<Key, std::string>) throw KeyNotFoundError("key not found: " + std::string(key));
    throw KeyNotFoundError();
  }
  const Value& at(const KeyView& key) const { return const_cast<OrderedMap&>(*this).at(key); }

  Value& operator[](const KeyView& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const KeyView& key, Args&&... args) {
    if (const auto found = find(key); found != end()) return {found, false};
    const auto added = entries_.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                        std::forward_as_tuple(std::forward<Args>(args)...));
    if (index_.empty()) {
      IndexIfLarge();
    } else {
      index_.emplace(added->first, added);
    }
    return {added, true};
  }

  /// An existing key keeps its place.
  Value& insert_or_assign(const KeyView& key, Value value) {
    if (Value* existing = TryGet(key)) return *existing = std::move(value);
    return try_emplace(key, std::move(value)).first->second;
  }

  iterator erase(const_iterator position) {
    index_.erase(position->first);
    return entries_.erase(position);
  }
  bool erase(const KeyView& key) {
    const auto found = find(key);
    if (found == end()) return false;
    erase(found);
    return true;
  }

  void clear() {
    index_.clear();
    entries_.clear();
  }

  /// Equal maps have equal entries in the same order.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static constexpr std::size_t kLargestScanned = 8;

  void IndexIfLarge() {
    if (size() <= kLargestScanned) return;
    for (auto entry = begin(); entry != end(); ++entry) index_.emplace(entry->first, entry);
  }

  Entries entries_;
  std::unordered_map<KeyView, iterator> index_;  // Either empty or complete.
};

}  // namespace pomvel
