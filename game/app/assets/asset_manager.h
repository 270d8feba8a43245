#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/assets/sprite_resources.h"
#include "game/app/assets/sprites.h"
#include "kit/core/qn_singleton.h"

namespace pomvel::game {

/// Finds every sprite of the game by name: among those that are always there first, then in the loaded sets.
class AssetManager final : public QNSingleton<AssetManager> {
 public:
  using SetNames = std::vector<std::string>;

  std::vector<Sprites> StaticSprites;
  std::deque<SpriteResources> AvailableSpriteResources;

  /// Fills both lists from the content's index of sheets: its set "static" is loaded now and for good, and the others
  /// become available. For the scene, as it is built.
  void AddBakedSets();

  /// There is nothing to prepare: sets are loaded when a level asks for them.
  void Init() {}

  void Load(SpriteResources& set);
  void UnLoad(SpriteResources& set);
  void LoadByName(const SetNames& names);
  void UnLoadByName(const SetNames& names);
  /// Leaves exactly these sets loaded, without reloading one that is already.
  void LoadOnly(const SetNames& names);

  /// Empty, with a warning, when nobody has it.
  Ref<Sprite> GetSprite(std::string_view name);

  /// From now on the labels' inline sprites come from here.
  void OnCreate() override;

 private:
  std::vector<Ref<SpriteResources>> loadedResources;
};

}  // namespace pomvel::game
