/*
 * Turns a catalogue into files: paints it, groups the sprites by set, packs each set into sheets
 * and writes each sheet as a PNG with a JSON list. Pictures with a file of their own skip the
 * packing. The sheets hold pointers to the painted sprites, which must therefore outlive them.
 * WriteSets goes by the file names in the folder, so it has to run after the sheets are written.
 */
#include "tools/baker/frame/sheets.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/baker/frame/packing.h"
#include "tools/baker/frame/parallel.h"

namespace pomvel::baker {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int kSheetSize = 2048;
constexpr int kPadding = 2;

struct Sheet {
  std::string name;
  ivec2 size;
  std::vector<std::pair<const Sprite*, ivec2>> corners;
};

void WriteJson(const fs::path& file, const Json& json) {
  // The flush in endl makes a failed write show in the stream's state before it is tested.
  if (!(std::ofstream(file) << json.dump() << std::endl)) throw std::runtime_error("Cannot write " + file.string());
}

std::vector<Sheet> Arrange(const std::vector<const Sprite*>& sprites, const std::string& prefix) {
  std::vector<ivec2> sizes;
  // With padding on both sides, 100 by 50 takes up 104 by 54. The corner stored below skips the
  // padding again and points at the sprite itself.
  for (const Sprite* sprite : sprites) sizes.push_back(sprite->image.Size() + 2 * kPadding);
  const Packing packing = Pack(sizes, kSheetSize);
  std::vector<Sheet> sheets;
  for (ivec2 size : packing.pages) sheets.push_back({fmt::format("{}-{}", prefix, sheets.size()), size});
  for (size_t i = 0; i < sprites.size(); ++i) {
    sheets[packing.places[i].page].corners.emplace_back(sprites[i], packing.places[i].corner + kPadding);
  }
  return sheets;
}

/// The padding repeats the sprite's edge, so that tiles and stretched strips meet without a seam.
void CopyPadded(const Image& sprite, Image& sheet, ivec2 corner) {
  const ivec2 last = sprite.Size() - 1;
  for (int y = -kPadding; y <= last.y + kPadding; ++y) {
    for (int x = -kPadding; x <= last.x + kPadding; ++x) {
      // Coordinates outside the sprite fall back to its nearest edge texel: -2 reads 0.
      sheet.At(corner.x + x, corner.y + y) = sprite.At(std::clamp(x, 0, last.x), std::clamp(y, 0, last.y));
    }
  }
}

Json Describe(const Picture& picture, ivec2 corner) {
  Json entry{{"name", picture.name},
             {"rect", {corner.x, corner.y, picture.size.x, picture.size.y}},
             {"pivot", {picture.pivot.x, picture.pivot.y}},
             {"pixelsPerUnit", picture.pixelsPerUnit}};
  const glm::ivec4 border = picture.border;
  if (border != glm::ivec4(0)) entry["border"] = {border.x, border.y, border.z, border.w};
  return entry;
}

void Write(const Sheet& sheet, const fs::path& folder) {
  Image image(sheet.size);
  Json entries = Json::array();
  for (const auto& [sprite, corner] : sheet.corners) {
    CopyPadded(sprite->image, image, corner);
    entries.push_back(Describe(sprite->picture, corner));
  }
  image.Save(folder / (sheet.name + ".png"));
  WriteJson(folder / (sheet.name + ".json"), {{"sprites", entries}});
}

}  // namespace

void WriteSheets(const Catalogue& catalogue, const std::string& job, const fs::path& content) {
  const std::vector<Sprite> sprites = Paint(catalogue);
  const fs::path folder = content / "Sheets";
  fs::create_directories(folder);
  // Without this, a job that now needs fewer pages would leave old ones behind for WriteSets to
  // list. Painting comes first, so a picture that throws leaves the earlier sheets in place.
  for (const auto& file : fs::directory_iterator(folder)) {
    if (file.path().filename().string().starts_with(job + "-")) fs::remove(file);
  }

  std::map<std::string, std::vector<const Sprite*>> sets;
  for (const Sprite& sprite : sprites) {
    if (sprite.picture.file.empty()) {
      sets[sprite.picture.set].push_back(&sprite);
    } else {
      sprite.image.Save(content / sprite.picture.file);
    }
  }
  std::vector<Sheet> sheets;
  for (const auto& [set, members] : sets)
    std::ranges::move(Arrange(members, job + "-" + set), std::back_inserter(sheets));
  ParallelFor(sheets.size(), [&](size_t i) { Write(sheets[i], folder); });
}

void WriteSets(const fs::path& content) {
  std::map<std::string, std::set<std::string>> sets;
  for (const auto& file : fs::directory_iterator(content / "Sheets")) {
    if (file.path().extension() != ".png") continue;
    const std::string name = file.path().filename().string();
    // The set lies between the first and the last hyphen: "ui-static-0.png" gives "static". A
    // job's name must therefore contain no hyphen.
    const size_t start = name.find('-') + 1;
    sets[name.substr(start, name.rfind('-') - start)].insert("Sheets/" + name);
  }
  WriteJson(content / "Sheets/sets.json", sets);
}

}  // namespace pomvel::baker
