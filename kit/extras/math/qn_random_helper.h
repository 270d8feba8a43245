#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"

/// Draws, shuffles and picks from one shared generator. Main thread only.
namespace pomvel::QNRandomHelper {

/// Seeded from the clock. Assign a seeded one to make a run repeatable.
inline Random r;

/// Both ends are included. A `max` below `min` gives `min`.
int Next(int min, int max);
float Next(float min, float max);
/// In [0, 1].
float Next();

/// Random decimal digits.
std::string String(int len);

namespace detail {

/// From 0 to `count` - 1; 0 when there is no such number.
std::int64_t NextBelow(std::int64_t count);
/// The same for a position in a list, which must have one.
std::int64_t NextPosition(std::int64_t count);

template <class Weights>
std::optional<typename Weights::key_type> TryPickWeighted(const Weights& weights) {
  std::int64_t total = 0;
  for (const auto& [item, weight] : weights) total += weight;
  std::int64_t ticket = NextBelow(total);
  for (const auto& [item, weight] : weights) {
    if (weight > ticket) return item;
    ticket -= weight;
  }
  return std::nullopt;
}

}  // namespace detail

template <std::ranges::random_access_range List>
void Shuffle(List&& list) {
  const auto end = std::ranges::end(list);
  for (auto place = std::ranges::begin(list); place != end; ++place) {
    std::ranges::iter_swap(place, place + detail::NextBelow(end - place));
  }
}

/// Throws when there is nothing to pick.
template <std::ranges::forward_range List>
std::ranges::range_value_t<List> PickRandom(List&& list) {
  return *std::ranges::next(std::ranges::begin(list), detail::NextPosition(std::ranges::distance(list)));
}

/// For a lazy sequence, which is never stored: `enumerate` is called once to count it and again to fetch the pick.
///
///     PickRandom([] { return QNRasterization::Line(0, 0, 5, 2); })
template <std::invocable Enumerate>
auto PickRandom(Enumerate enumerate) {
  std::int64_t toSkip = detail::NextPosition(std::ranges::distance(enumerate()));
  for (auto&& element : enumerate()) {
    if (toSkip-- == 0) return element;
  }
  throw Error("pick random is broken");
}

/// Picks a key of a map from items to whole weights. Throws when no item has any weight.
template <class Weights>
typename Weights::key_type PickWeightedRandom(const Weights& weights) {
  if (auto picked = detail::TryPickWeighted(weights)) return *std::move(picked);
  throw Error("this will not happen");
}

/// An item that comes more than once still has only one chance.
template <std::ranges::input_range Items, class WeightFun>
auto PickWeightedRandom(Items&& items, WeightFun weightFun) {
  OrderedMap<std::ranges::range_value_t<Items>, int> weights;
  for (const auto& item : items) weights.insert_or_assign(item, std::invoke(weightFun, item));
  return PickWeightedRandom(weights);
}

/// When no item has any weight, all are equally likely.
template <class Weights>
typename Weights::key_type PickWeightedRandomWithFallback(const Weights& weights) {
  if (auto picked = detail::TryPickWeighted(weights)) return *std::move(picked);
  return PickRandom(weights).first;
}

}  // namespace pomvel::QNRandomHelper
