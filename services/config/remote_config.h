#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/base/strings.h"
#include "services/service.h"
#include "services/storage/files.h"

namespace pomvel {

/// Values that override the game's own from outside: a flat JSON object in a file, which may come, change and go while
/// the game runs. A damaged file is logged and counts as none.
class RemoteConfig : public Service<RemoteConfig> {
 public:
  explicit RemoteConfig(std::filesystem::path file);

  Signal<> Updated;

  bool IsReady() const { return values_.has_value(); }
  std::string GetValue(std::string_view key, std::string_view fallback) const;

  void ReloadIfChanged();

 private:
  std::filesystem::path file_;
  FileStamp stamp_;
  std::optional<StringMap<std::string>> values_;
};

}  // namespace pomvel
