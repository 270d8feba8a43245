#pragma once

#include <string_view>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

// The two searches that the lists of sprites and of templates share. A list may have missing entries.

namespace pomvel::game {

inline const std::string& AssetName(const Template& asset) { return asset.Name(); }
inline const std::string& AssetName(Ref<Sprite> asset) { return asset->Name(); }

/// Of two entries with one name, the later counts.
template <class Asset>
StringMap<Asset> IndexByName(const std::vector<Asset>& list) {
  StringMap<Asset> index;
  for (const Asset& asset : list) {
    if (asset) index[AssetName(asset)] = asset;
  }
  return index;
}

/// The first entry of that name, or a missing one. Logs each gap that it passes, with its place in `gapMessage`.
template <class Asset>
Asset FindByName(const std::vector<Asset>& list, std::string_view name, std::string_view gapMessage) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) {
      Log::Error(Format(gapMessage, i));
    } else if (AssetName(list[i]) == name) {
      return list[i];
    }
  }
  return {};
}

}  // namespace pomvel::game
