#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace pomvel {

/// Owns the sprites that the running game has loaded from the content folder. A sheet is a PNG file and, beside it, a
/// JSON file that names its pieces.
class SpriteSheets {
 public:
  /// Every sprite of a sheet, by its path without the extension ("Sheets/widgets0"). Sprites that are loaded already
  /// stay the same ones. A sheet that is missing or damaged is logged as an error and gives none.
  static std::vector<Ref<Sprite>> Load(std::string_view path);
  /// Empties every `Ref` to the sprite. A sheet's texture goes with the last of its sprites.
  static void Unload(Ref<Sprite> sprite);

  /// The sets that the content's index lists.
  static std::vector<std::string> SetNames();
  /// The files of a set ("static", "level0"), each with its extension. None for an unknown set.
  static std::vector<std::string> FilesOfSet(std::string_view set);
};

}  // namespace pomvel
