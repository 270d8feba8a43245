#pragma once

#include <string>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/base/ordered_map.h"

namespace pomvel::game {

/// The entry under an era key. Without one it throws `NotImplementedError`, whose message ends in `detail`.
template <class Value>
const Value& ByEra(const OrderedMap<std::string, Value>& map, std::string_view era, std::string_view detail = {}) {
  if (const Value* entry = map.TryGet(era)) return *entry;
  const std::string message = "Era level isnt implemented yet";
  throw NotImplementedError(detail.empty() ? message : message + ": " + std::string(detail));
}

}  // namespace pomvel::game
