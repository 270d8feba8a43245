/*
 * Resolves asset tokens to assets, and asset names back to tokens, by searching the libraries in
 * order and taking the first match. Each direction has its own cache, which is consulted before
 * the search and filled on a match. The caches are not cleared here, so a later change to the
 * libraries does not alter an answer already given.
 */
#include "game/app/assets/assets.h"

#include "game/app/assets/find_by_name.h"

namespace pomvel::game {

std::optional<Asset> AssetLibrary::Load(std::string_view assetToken) { return Assets::Instance()->Load(assetToken); }

std::optional<Asset> Assets::Load(std::string_view assetToken) {
  if (const auto found = assetTokenObjectCache.find(assetToken); found != assetTokenObjectCache.end()) {
    return found->second;
  }
  std::string ns, groupId, assetTypeId;
  ParseAssetToken(assetToken, ns, groupId, assetTypeId);
  for (const AssetLibrary& library : AssetLibraries.Libraries) {
    if (library.libraryName != ns + "::" + groupId) continue;
    for (const auto& item : library.assets) {
      if (item.assetTypeId == assetTypeId) return assetTokenObjectCache[std::string(assetToken)] = item.asset;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Assets::FindAssetToken(std::string_view assetName) {
  if (const auto found = assetNameTokenCache.find(assetName); found != assetNameTokenCache.end()) return found->second;
  // Works for both kinds of asset. The test for a missing one comes first, because AssetName reads
  // through a sprite's reference.
  const auto hasTheName = [&](const auto& asset) { return asset && AssetName(asset) == assetName; };
  for (const AssetLibrary& library : AssetLibraries.Libraries) {
    for (const auto& item : library.assets) {
      if (!item.asset || !std::visit(hasTheName, *item.asset)) continue;
      return assetNameTokenCache[std::string(assetName)] = library.libraryName + "." + item.assetTypeId;
    }
  }
  return std::nullopt;
}

bool Assets::ParseAssetToken(std::string_view assetToken, std::string& ns, std::string& groupId,
                             std::string& assetTypeId) {
  ns = groupId = assetTypeId = "";
  const std::size_t colons = assetToken.find("::");
  // Without "::" the search starts at npos and finds nothing, so the one test below covers both
  // separators.
  const std::size_t point = assetToken.find('.', colons);
  if (point == assetToken.npos) return false;
  ns = assetToken.substr(0, colons);
  // For "map::trees.oak" the colons are at 3 and the point at 10, so five characters from position
  // 5 give "trees", and the rest after the point gives "oak".
  groupId = assetToken.substr(colons + 2, point - colons - 2);
  assetTypeId = assetToken.substr(point + 1);
  return true;
}

}  // namespace pomvel::game
