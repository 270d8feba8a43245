#pragma once

#include <string_view>

// What the badges and popups of nodes and lines have in common. Each function fills the elements of one panel.

namespace pomvel::game {

class UIRoot;
class UpgradeAndLockable;

/// A badge's level in its era's colour, and the hints that an upgrade can be had.
void FillLevelChip(UIRoot& badge, UpgradeAndLockable& building);

/// The titles, the era, and the rate as it is and one level on.
void FillHeading(UIRoot& popup, UpgradeAndLockable& building);

/// The way to the next level that pays a bonus, and what it adds to the rate of `goodId`. Hidden without such levels.
void FillMilestone(UIRoot& popup, UpgradeAndLockable& building, std::string_view goodId);

/// The button that unlocks or upgrades, and the switch that makes it take premium currency. The button's texts are
/// `textKey`, and that key with "_is_locked" or "_is_unlocked" for the verb.
void FillPurchase(UIRoot& popup, UpgradeAndLockable& building, std::string_view textKey);

}  // namespace pomvel::game
