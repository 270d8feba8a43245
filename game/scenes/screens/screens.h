#pragma once

#include "engine/scene/template.h"

// The screens and dialogs of the main canvas, each in a file of its name.

namespace pomvel::game {

Template Curtain();
Template BoostersScreen();
/// Part of the boosters' screen.
Template TimeWarpDialog();
/// Connects that screen with its parts, some of which are in the HUD.
void WireBoosters(const SceneObject& canvas);
Template TechTreeScreen();
Template EraUpgradeScreen();
Template NewEraIntroScreen();
Template SettingsScreen();
Template FeedbackDialog();
Template TimeWarpCashPopup();
Template IdleCashPopup();
Template PremiumShopScreen();
Template MissingCurrencyPopup();
Template LevelSelectionScreen();
/// The row of a `UILevelUnlockRequirementList` in a popup.
Template LevelRequirementRow();
Template WelcomeScreen();

// What the HUD shows of a screen; it is in that screen's file.
Template TechTreeButton();
Template BoostersButton();
Template RunningBoosterBadge();
Template TimeWarpButton();
Template ShopButton();
Template MoreCashButton();
Template SettingsButton();

// Over everything else.
Template DebugPanel();
Template InfoPopup();
Template LoadingScreen();
Template VideoScreen();

}  // namespace pomvel::game
