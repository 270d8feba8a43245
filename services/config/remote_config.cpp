/*
 * Reads a flat JSON object into a map of strings and answers lookups from it, with the caller's
 * fallback where there is no map or no such key. The constructor and each later `ReloadIfChanged`
 * go the same way: compare the file's stamp, replace the whole map, tell the listeners.
 */
#include "services/config/remote_config.h"

#include "engine/base/log.h"
#include "services/records/document_value.h"

namespace pomvel {
namespace {

std::optional<StringMap<std::string>> ReadValues(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return std::nullopt;
  try {
    const Document document = Document::ParseJson(*text, file.filename().string());
    const DocumentValue root(document);
    StringMap<std::string> values;
    // `Scalar` throws for null, a list or a map, so one such value discards the whole file. Of two
    // equal keys the later counts.
    for (std::size_t i = 0; i < root.MapSize(); ++i) values[root[i].Key()] = root[i].Scalar();
    return values;
  } catch (const DocumentError& error) {
    Log::Warning(error.what());
    return std::nullopt;
  }
}

}  // namespace

RemoteConfig::RemoteConfig(std::filesystem::path file) : file_(std::move(file)) { ReloadIfChanged(); }

std::string RemoteConfig::GetValue(std::string_view key, std::string_view fallback) const {
  if (values_) {
    if (const auto found = values_->find(key); found != values_->end()) return found->second;
  }
  return std::string(fallback);
}

void RemoteConfig::ReloadIfChanged() {
  const FileStamp stamp = FileStamp::Of(file_);
  if (std::exchange(stamp_, stamp) == stamp) return;
  values_ = ReadValues(file_);
  // Sent also when the file has become unreadable and the values are gone, so that listeners
  // return to their fallbacks.
  Updated.Emit();
}

}  // namespace pomvel
