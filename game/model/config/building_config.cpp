/*
 * Resolves the keys in a building's configuration: eras in its own cost and requirement maps,
 * resource ids in the global configuration. Resources are looked up on every call, so no reference
 * to them is stored in the node.
 */
#include "game/model/config/building_config.h"

#include "game/model/config/by_era.h"
#include "game/model/config/wf_config.h"

namespace pomvel::game {

const Amounts& UpgradeAndLockableConfig::GetEraUpgradeRequierementsByEra(std::string_view era) const {
  return ByEra(eraUpgradeRequirements, era, era);
}

const Amounts& UpgradeAndLockableConfig::GetEraUpgradeCostsByEra(std::string_view era) const {
  return ByEra(eraUpgradeCosts, era, era);
}

Ref<const GlobalConfig::Resource> NodeConfig::ConsumeResource() const {
  return WFConfig::Instance().Global.resources.TryGet(consumeResourceId);
}

Ref<const GlobalConfig::Resource> NodeConfig::ProduceResource() const {
  return WFConfig::Instance().Global.resources.TryGet(produceResourceId);
}

}  // namespace pomvel::game
