#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace pomvel::game {

using Asset = std::variant<Ref<Sprite>, Template>;

struct AssetLibrary {
  struct AssetLibraryItem {
    std::string assetTypeId;
    std::optional<Asset> asset;
  };

  /// "ns::group"
  std::string libraryName;
  std::vector<AssetLibraryItem> assets;

  /// Asks `Assets::Instance()`.
  static std::optional<Asset> Load(std::string_view assetToken);
};

struct AssetLibraryCollection {
  std::vector<AssetLibrary> Libraries;
};

/// Finds assets by tokens of the form "ns::group.type", and tokens by asset. Only hits are remembered.
class Assets final : public SceneBehaviour {
 public:
  /// The one created last.
  static Ref<Assets> Instance() { return instance_; }

  AssetLibraryCollection AssetLibraries;

  std::optional<Asset> Load(std::string_view assetToken);
  std::optional<std::string> FindAssetToken(std::string_view assetName);

  /// Leaves all three parts empty when the token is malformed.
  static bool ParseAssetToken(std::string_view assetToken, std::string& ns, std::string& groupId,
                              std::string& assetTypeId);

  void OnCreate() override { instance_ = this; }

 private:
  static inline Ref<Assets> instance_;

  StringMap<std::optional<Asset>> assetTokenObjectCache;
  StringMap<std::string> assetNameTokenCache;
};

}  // namespace pomvel::game
