/*
 * Finds templates by name through an index shared by all lists of the game, built from the first
 * list that is asked.
 */
#include "game/app/assets/templates.h"

#include <optional>

#include "engine/base/per_game.h"
#include "game/app/assets/find_by_name.h"
#include "kit/core/qn_log.h"

namespace pomvel::game {
namespace {

PerGame<std::optional<StringMap<Template>>> sharedCache;

}  // namespace

Template Templates::Get(std::string_view name) const {
  std::optional<StringMap<Template>>& cache = *sharedCache;
  if (!cache) cache = IndexByName(List);
  if (const auto found = cache->find(name); found != cache->end()) return found->second;
  // A name outside the index is still searched for in the list being asked. The answer, found or
  // missing, is then stored for the other lists too.
  return cache->emplace(name, GetWithoutCache(name)).first->second;
}

Template Templates::GetWithoutCache(std::string_view name) const {
  Template found = FindByName(List, name, "Missing template in list at {0}");
  if (!found) QNLog::Error("No template with name", name);
  return found;
}

}  // namespace pomvel::game
