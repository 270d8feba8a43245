#include "game/model/map/upgrade_and_lockable.h"

namespace pomvel::game {

void UpgradeAndLockable::OnEnable() { ResetInWorldUI(); }

void UpgradeAndLockable::OnDisable() {}

void UpgradeAndLockable::OnTap() { PlaySound(config->sfxTap); }

void UpgradeAndLockable::OnTapRaw(const Finger&) {}

void UpgradeAndLockable::ResetInWorldUI() {}

void UpgradeAndLockable::RefreshUILocked() {}

void UpgradeAndLockable::SpawnPFX(const std::string&) {}

void UpgradeAndLockable::SpawnUIPFX(const std::string&) {}

void UpgradeAndLockable::SpawnUIFloatingNumber(const std::string&, double) {}

}  // namespace pomvel::game
