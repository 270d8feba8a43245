/*
 * Indexes the sprites of the "static" sheets by name in one map, held per game, and answers
 * lookups from it. FindSprite returns null for an unknown name; GetSprite goes through it and adds
 * a logged warning, still returning null.
 */
#include "game/scenes/theme/theme.h"

#include "engine/base/per_game.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_sheets.h"
#include "kit/core/qn_string_extension.h"

namespace pomvel::game::theme {
namespace {

/// The asset manager cannot serve here: scenes are built before it exists.
struct StaticSprites {
  StaticSprites() {
    for (const std::string& file : SpriteSheets::FilesOfSet("static")) {
      for (const Ref<Sprite>& sprite : SpriteSheets::Load(QNStringExtension::StripFileExtension(file))) {
        // emplace keeps an existing entry, so of two sprites with one name the first loaded stays.
        byName.emplace(sprite->Name(), sprite);
      }
    }
  }

  StringMap<Ref<Sprite>> byName;
};

}  // namespace

Ref<Sprite> FindSprite(std::string_view name) {
  static PerGame<StaticSprites> sprites;
  const auto found = sprites->byName.find(name);
  return found == sprites->byName.end() ? nullptr : found->second;
}

Ref<Sprite> GetSprite(std::string_view name) {
  const Ref<Sprite> sprite = FindSprite(name);
  if (!sprite) Log::Warning("the theme has no sprite " + std::string(name));
  return sprite;
}

}  // namespace pomvel::game::theme
