/*
 * Loads the sheets of one set into a cache by sprite name and empties that cache again on
 * unloading. Lookups read only the cache, so an unloaded set finds nothing. Sheets can be shared
 * between sets, which is why a cached reference may turn empty while this set still counts as
 * loaded; GetSprite then loads the sheets again. Build stands apart from this and only rewrites
 * the list of files.
 */
#include "game/app/assets/sprite_resources.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/sprite_sheets.h"
#include "kit/core/qn_string_extension.h"
#include "services/storage/files.h"

namespace pomvel::game {
namespace {

constexpr std::string_view kSourceOpening = "source=\"";
constexpr std::string_view kResourcesFolder = "Resources/";

/// What `source="(.+)"` matches: from the attribute to the last quotation mark of the line. Empty without a match.
std::string_view MatchSource(std::string_view line) {
  const std::size_t start = line.find(kSourceOpening);
  const std::size_t end = line.rfind('"');
  // The opening is eight characters long, so in source="" at position 0 the last quotation mark is
  // at 7 or 8 less than one character further on, and the value counts as no match.
  if (start == line.npos || end <= start + kSourceOpening.size()) return {};
  return line.substr(start, end + 1 - start);
}

}  // namespace

void SpriteResources::Load() {
  // Sets the flag and tests its old value in one step, so a repeated call does nothing.
  if (!std::exchange(isLoaded, true)) LoadSheets();
}

void SpriteResources::UnLoad() {
  isLoaded = false;
  // The cache is emptied before the first sheet goes. An entry may already be empty if its sheet
  // has been unloaded elsewhere.
  for (const auto& [name, sprite] : std::exchange(cache, {})) {
    if (sprite) SpriteSheets::Unload(sprite);
  }
}

Ref<Sprite> SpriteResources::GetSprite(std::string_view name) {
  auto found = cache.find(name);
  if (found != cache.end() && !found->second) {  // Another set that shares the sheet has unloaded it.
    LoadSheets();
    // LoadSheets has cleared the cache, so the old iterator must not be used again.
    found = cache.find(name);
  }
  return found == cache.end() ? nullptr : found->second;
}

void SpriteResources::Build() {
  const std::filesystem::path path = std::filesystem::current_path() / TsxFile;
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return Log::Error("Could not file tsx file " + path.string());

  // Cleared only once the text has been read, so a failed read leaves the old list intact.
  Files.clear();
  for (const std::string& line : Split(*text, '\n')) {
    std::string_view match = MatchSource(line);
    if (match.empty()) continue;
    Log::Info("Yes: " + std::string(match));
    match.remove_suffix(1);
    // A source of "../Resources/maps/tiles.png" becomes "maps/tiles.png"; one outside such a
    // folder is left out.
    const std::size_t folder = match.find(kResourcesFolder);
    if (folder != match.npos) Files.emplace_back(match.substr(folder + kResourcesFolder.size()));
  }
}

void SpriteResources::LoadSheets() {
  cache.clear();
  for (const std::string& file : Files) {
    for (Ref<Sprite> sprite : SpriteSheets::Load(QNStringExtension::StripFileExtension(file))) {
      // Of two sprites with one name, the one from the later file stays.
      cache[sprite->Name()] = sprite;
    }
  }
}

}  // namespace pomvel::game
