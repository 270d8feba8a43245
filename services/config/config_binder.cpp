/*
 * Keeps the text of the sources' YAML files in memory, keyed by file name without extension, and
 * parses it anew for each read. The sources must be added before `Preload`, which fills the map.
 * `ReloadChanged` then compares file stamps and hands a changed document to the bindings of its
 * name; it walks the known files only, so a file added later goes unnoticed.
 */
#include "services/config/config_binder.h"

#include <fmt/format.h>

#include "engine/base/content_folder.h"
#include "engine/base/log.h"

namespace pomvel {
namespace {

constexpr std::string_view kExtension = ".yaml";

std::filesystem::path InContent(const std::string& path) { return ContentFolder::Path() / path; }

}  // namespace

void ConfigBinder::AddSource(std::string folder, bool mayHotReload) {
  sources_.push_back({std::move(folder), mayHotReload});
}

void ConfigBinder::Preload() {
  for (const Source& source : sources_) {
    std::error_code missingFolder;
    // With the error code a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(InContent(source.folder), missingFolder)) {
      const std::filesystem::path& file = entry.path();
      if (file.extension() != kExtension) continue;
      // Taken before the text is read: a save in between then shows as a change at the next
      // `ReloadChanged`.
      const FileStamp stamp = FileStamp::Of(file);
      if (std::optional<std::string> text = ReadFile(file)) {
        // `try_emplace` leaves a taken name alone, which is what gives the earlier source
        // precedence.
        files_.try_emplace(file.stem().string(), source.folder + "/" + file.filename().string(), source.mayHotReload,
                           stamp, std::move(*text));
      }
    }
  }
  if (preload_.IsPending()) preload_.Resolve();
}

Document ConfigBinder::Parse(std::string_view name) const {
  if (const Preloaded* file = files_.TryGet(name)) return Document::ParseYaml(file->text, file->path);
  if (preload_.IsPending()) throw InvalidOperationError(fmt::format("'{}' was asked for before the preload", name));
  // No source has the name, so the message points to where the first one would hold it.
  const std::string folder = sources_.empty() ? "" : sources_.front().folder + "/";
  throw DocumentError(fmt::format("{}{}{}: the file is missing or can't be read", folder, name, kExtension));
}

void ConfigBinder::ReloadChanged() {
  if (!isHotReloading_) return;
  for (auto& [name, file] : files_) {
    if (!file.mayHotReload) continue;
    const FileStamp stamp = FileStamp::Of(InContent(file.path));
    // The new stamp is stored whatever comes of the reload, so a faulty file is logged once per
    // change and not at every call.
    if (std::exchange(file.stamp, stamp) == stamp) continue;
    try {
      Reload(name, file);
    } catch (const DocumentError& error) {
      Log::Error(error.what());
    }
  }
}

void ConfigBinder::Reload(const std::string& name, Preloaded& file) {
  std::optional<std::string> text = ReadFile(InContent(file.path));
  if (!text) return;  // Editors take a file away for a moment as they save it.
  const Document document = Document::ParseYaml(*text, file.path);
  // Ended owners go first: their `rebind` would write through a reference to a target that may be
  // gone.
  std::erase_if(bindings_, [](const Binding& binding) { return binding.owner.IsOver(); });
  for (const Binding& binding : bindings_) {
    if (binding.name == name) binding.rebind(document);
  }
  // Replaced only once the document has parsed and every binding has taken it; a `DocumentError`
  // above leaves `Parse` with the previous text.
  file.text = std::move(*text);
  Hotloaded.Emit(file.path);
}

}  // namespace pomvel
