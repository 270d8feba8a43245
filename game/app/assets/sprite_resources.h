#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/app/assets/sprites.h"

namespace pomvel::game {

/// A named set of sprite sheets that are loaded and unloaded together. Unloaded, it has no sprites.
class SpriteResources final : public ISprites, public Referable {
 public:
  explicit SpriteResources(std::string name, std::vector<std::string> files = {})
      : Name(std::move(name)), Files(std::move(files)) {}

  std::string Name;
  /// Within the content, with their extensions.
  std::vector<std::string> Files;
  /// A tile-set description for `Build`, from the working directory.
  std::string TsxFile;

  void Load();
  void UnLoad();

  Ref<Sprite> GetSprite(std::string_view name) override;
  bool HasSprite(std::string_view name) const override { return cache.contains(name); }

  /// An authoring aid: makes `Files` the pictures that `TsxFile` names below a "Resources/" folder.
  void Build();

 private:
  void LoadSheets();

  bool isLoaded = false;
  StringMap<Ref<Sprite>> cache;
};

}  // namespace pomvel::game
