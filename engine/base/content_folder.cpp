/*
 * Looks for the content folder on the first request, climbing from the program's own directory,
 * and keeps the answer until `Set` replaces it.
 */
#include "engine/base/content_folder.h"

#include "engine/base/per_game.h"

namespace pomvel {
namespace {

namespace fs = std::filesystem;

PerGame<fs::path> folder;

fs::path NearestToProgram() {
  std::error_code error;
  const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
  // The root has no relative path, which ends the climb: /a/b tries /a/b/content, then /a/content.
  for (fs::path place = home; place.has_relative_path(); place = place.parent_path()) {
    if (fs::is_directory(place / "content", error)) return place / "content";
  }
  return home / "content";
}

}  // namespace

const fs::path& ContentFolder::Path() {
  if (folder->empty()) *folder = NearestToProgram();
  return *folder;
}

void ContentFolder::Set(fs::path path) { *folder = std::move(path); }

}  // namespace pomvel
