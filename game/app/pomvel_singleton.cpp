/*
 * Shows the mask of the entered level and finds which kind of train serves a node by pieces of the
 * node's name.
 */
#include "game/app/pomvel_singleton.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace pomvel::game {

void PomvelSingleton::ActivateMask(const std::string& selectedLevelId) {
  levelID = selectedLevelId;
  // An id that matches no index hides every mask.
  for (std::size_t i = 0; i < levelMasks.size(); ++i) levelMasks[i]->SetActive(levelID == Format("level{0}", i));
}

void PomvelSingleton::DisableMasks() {
  for (const Ref<SceneObject>& mask : levelMasks) mask->SetActive(false);
}

TrainKind PomvelSingleton::TransportNodeTypeHandler(std::string_view nodeName) const {
  constexpr int kKindsPerLevel = 3;
  constexpr int kLandsPerLevel = 4;
  for (const TrainKind kind : EnumValues<TrainKind>()) {
    const int level = static_cast<int>(kind) / kKindsPerLevel;
    const int trade = static_cast<int>(kind) % kKindsPerLevel;
    for (int land = 0; land < kLandsPerLevel; ++land) {
      // Pieces run by level, land, then trade: kind 4 is level 1, trade 1, so it tries 13, 16, 19
      // and 22.
      if (Contains(nodeName, nodeNameContainer[(level * kLandsPerLevel + land) * kKindsPerLevel + trade])) return kind;
    }
  }
  return TrainKind::SmallBakery;
}

}  // namespace pomvel::game
