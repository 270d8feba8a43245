/*
 * Loads sprites from a JSON file and its PNG, and keeps them in a library for each game. The
 * library owns the sprites, while a sheet only remembers references to them and a weak pointer to
 * their texture. Loading a sheet again therefore makes just the sprites that have been unloaded
 * since.
 */
#include "engine/render/sprite_sheets.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/content_folder.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/per_game.h"
#include "engine/base/strings.h"

namespace pomvel {
namespace {

using nlohmann::json;

struct Sheet {
  // Weak, so that the sprites alone keep the texture alive.
  std::weak_ptr<const Texture> texture;
  std::vector<Ref<Sprite>> sprites;
};

struct Library {
  StringMap<Sheet> sheets;
  std::unordered_map<Life, std::unique_ptr<Sprite>> sprites;
};

PerGame<Library> library;

/// Gives a document of the content to `read`, and logs what goes wrong under the document's name.
void ReadContent(const std::string& path, const auto& read) {
  // Whatever `read` throws ends here too, so callers must see from their own results that it
  // failed.
  try {
    std::ifstream file(ContentFolder::Path() / path);
    if (!file) throw Error("the file cannot be opened");
    read(json::parse(file));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("{}: {}", path, error.what()));
  }
}

SpriteLayout ReadLayout(const json& entry) {
  const auto rect = entry.at("rect").get<std::array<int, 4>>();
  const auto pivot = entry.value("pivot", std::array{0.5f, 0.5f});
  const auto border = entry.value("border", std::array<int, 4>{});
  const float pixelsPerUnit = entry.at("pixelsPerUnit").get<float>();
  // A sprite's size is divided by this.
  if (!(pixelsPerUnit > 0)) throw Error("pixelsPerUnit must be above 0");
  return {{rect[0], rect[1], rect[2], rect[3]},
          {pivot[0], pivot[1]},
          pixelsPerUnit,
          {border[0], border[1], border[2], border[3]}};
}

}  // namespace

std::vector<Ref<Sprite>> SpriteSheets::Load(std::string_view path) {
  const std::string stem(path);
  std::vector<std::pair<std::string, SpriteLayout>> entries;
  ReadContent(stem + ".json", [&](const json& document) {
    // Handed over only once every entry has been read, so one damaged entry leaves the sheet empty
    // rather than half loaded.
    decltype(entries) all;
    for (const json& entry : document.at("sprites")) all.emplace_back(entry.at("name"), ReadLayout(entry));
    entries = std::move(all);
  });
  if (entries.empty()) return {};

  Sheet& sheet = library->sheets[stem];
  // If any sprite still holds the texture, new ones share it instead of opening the PNG again.
  std::shared_ptr<const Texture> texture = sheet.texture.lock();
  if (!texture) sheet.texture = texture = std::make_shared<Texture>(ContentFolder::Path() / (stem + ".png"));
  sheet.sprites.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Sprites are matched by their position in the file, not by name.
    if (sheet.sprites[i]) continue;
    auto sprite = std::make_unique<Sprite>(std::move(entries[i].first), entries[i].second, texture);
    // The reference comes first, because its life is the key under which the sprite is stored.
    sheet.sprites[i] = *sprite;
    library->sprites[sheet.sprites[i].GetLife()] = std::move(sprite);
  }
  return sheet.sprites;
}

// The sheet's own reference then reads as empty, which is how Load knows to make the sprite again.
void SpriteSheets::Unload(Ref<Sprite> sprite) { library->sprites.erase(sprite.GetLife()); }

std::vector<std::string> SpriteSheets::SetNames() {
  std::vector<std::string> names;
  ReadContent("Sheets/sets.json", [&](const json& sets) {
    for (const auto& set : sets.items()) names.push_back(set.key());
  });
  return names;
}

std::vector<std::string> SpriteSheets::FilesOfSet(std::string_view set) {
  std::vector<std::string> files;
  ReadContent("Sheets/sets.json", [&](const json& sets) { files = sets.value(std::string(set), files); });
  return files;
}

}  // namespace pomvel
