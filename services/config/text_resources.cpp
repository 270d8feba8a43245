/*
 * Resolves a path within the content folder and returns the text of the first file that can be
 * read among a fixed series of extensions.
 */
#include "services/config/text_resources.h"

#include <fmt/format.h>

#include "engine/base/content_folder.h"
#include "services/records/document.h"
#include "services/storage/files.h"

namespace pomvel {

std::string LoadTextResource(std::string_view path) {
  // Normalizing first brings hidden climbs to the front: "a/../../b" becomes "../b", which the
  // test below refuses.
  const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
    throw DocumentError(fmt::format("{}: the path is not within the content", path));
  }
  // The order decides between files that differ only in extension. The empty one comes last and
  // serves paths that already carry theirs.
  for (const char* extension : {".json", ".yaml", ".csv", ".txt", ""}) {
    if (auto text = ReadFile((ContentFolder::Path() / relative) += extension)) return std::move(*text);
  }
  throw DocumentError(fmt::format("{}: the file is missing or can't be read", path));
}

}  // namespace pomvel
