/*
 * Looks sprites up by name, first in the permanent lists and then in the sets loaded at the
 * moment. AddBakedSets fills both stores from the index of sheets; after that, the loading calls
 * only move sets in and out of loadedResources. That list refers to elements of
 * AvailableSpriteResources, a deque, where appending a set does not move the ones already there.
 */
#include "game/app/assets/asset_manager.h"

#include <algorithm>

#include "engine/render/sprite_sheets.h"
#include "engine/ui/label.h"
#include "kit/core/qn_log.h"
#include "kit/core/qn_string_extension.h"

namespace pomvel::game {
namespace {

constexpr std::string_view kStaticSet = "static";

bool IsNamed(const SpriteResources& set, const AssetManager::SetNames& names) {
  return std::ranges::find(names, set.Name) != names.end();
}

}  // namespace

void AssetManager::AddBakedSets() {
  for (const std::string& name : SpriteSheets::SetNames()) {
    if (name != kStaticSet) AvailableSpriteResources.emplace_back(name, SpriteSheets::FilesOfSet(name));
  }
  // The list is filled before anything can ask it for a sprite, because its index is built at the
  // first GetSprite and would miss later additions.
  std::vector<Ref<Sprite>>& always = StaticSprites.emplace_back().List;
  for (const std::string& file : SpriteSheets::FilesOfSet(kStaticSet)) {
    std::ranges::copy(SpriteSheets::Load(QNStringExtension::StripFileExtension(file)), std::back_inserter(always));
  }
}

void AssetManager::OnCreate() {
  // The reference is tested at each call, so a label that outlives the manager gets no sprite
  // instead of reaching a dead object.
  ui::Label::SetSpriteResolver(
      [self = Ref(this)](std::string_view name) { return self ? self->GetSprite(name) : nullptr; });
}

void AssetManager::Load(SpriteResources& set) {
  set.Load();
  if (std::ranges::count(loadedResources, Ref(set)) == 0) loadedResources.emplace_back(set);
}

void AssetManager::UnLoad(SpriteResources& set) {
  set.UnLoad();
  std::erase(loadedResources, Ref(set));
}

void AssetManager::LoadByName(const SetNames& names) {
  for (SpriteResources& set : AvailableSpriteResources) {
    if (IsNamed(set, names)) Load(set);
  }
}

void AssetManager::UnLoadByName(const SetNames& names) {
  // Goes through a copy, because UnLoad erases from loadedResources and would invalidate the
  // iterators of this loop.
  for (Ref<SpriteResources> set : std::vector(loadedResources)) {
    if (IsNamed(*set, names)) UnLoad(*set);
  }
}

void AssetManager::LoadOnly(const SetNames& names) {
  // The old sets go first, so that two levels' sheets are never in memory together.
  for (Ref<SpriteResources> set : std::vector(loadedResources)) {
    if (!IsNamed(*set, names)) UnLoad(*set);
  }
  // Sets that stayed pass through Load as well, where their own flag keeps them from loading
  // again. A name without an available set is passed over silently.
  LoadByName(names);
}

Ref<Sprite> AssetManager::GetSprite(std::string_view name) {
  for (Sprites& list : StaticSprites) {
    if (list.HasSprite(name)) return list.GetSprite(name);
  }
  // If two loaded sets have a sprite of the same name, the one loaded earlier wins.
  for (Ref<SpriteResources> set : loadedResources) {
    if (set->HasSprite(name)) return set->GetSprite(name);
  }
  QNLog::Warn("No sprite with name", name);
  return nullptr;
}

}  // namespace pomvel::game
