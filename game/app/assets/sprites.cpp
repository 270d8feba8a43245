/*
 * Answers lookups from an index that the first GetSprite builds over the list. A name outside the
 * index is searched for once in the list itself, which logs the gaps and the miss, and the result
 * is stored even if empty.
 */
#include "game/app/assets/sprites.h"

#include <algorithm>

#include "game/app/assets/find_by_name.h"
#include "kit/core/qn_log.h"

namespace pomvel::game {

Ref<Sprite> Sprites::GetSprite(std::string_view name) {
  if (!cache) cache = IndexByName(List);
  if (const auto found = cache->find(name); found != cache->end()) return found->second;
  return cache->emplace(name, GetWithoutCache(name)).first->second;
}

Ref<Sprite> Sprites::GetWithoutCache(std::string_view name) const {
  const Ref<Sprite> found = FindByName(List, name, "Missing sprite in list at {0}");
  if (!found) QNLog::Warn("No sprite with name", name);
  return found;
}

bool Sprites::HasSprite(std::string_view name) const {
  if (cache) return cache->contains(name);
  // Being const, this does not build the index; until GetSprite has done so, it scans the list and
  // skips missing entries.
  return std::ranges::any_of(List, [&](Ref<Sprite> sprite) { return sprite && sprite->Name() == name; });
}

}  // namespace pomvel::game
