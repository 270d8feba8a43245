#pragma once

#include "engine/scene/template.h"

// What stands on the main canvas. Each function has a file of its name in this folder.

namespace pomvel::game {

// Under everything else on the canvas.
Template InWorldLayer();

// The HUD, and what it is made of. What belongs to another screen is in the file of that screen.
Template Hud();
Template ResourceBar();
Template EraIndicator();
Template QuestCard();
Template EraUpgradeButton();
Template MenuBar();
Template BoostersButton();
Template TimeWarpButton();
Template ShopButton();
Template MoreCashButton();
Template SettingsButton();
Template RunningBoosterBadge();

// The popups of what stands on the map. Each carries a `UIPopup`, and the main scene finds it by its object's name.
Template ProductionPopup();
Template RefineryPopup();
Template StationPopup();
Template TransportStationPopup();
Template TransportPopup();
Template AreaPopup();

// Screens and dialogs.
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

// The tutorial.
Template TutorialOverlay();
Template TutorialArrow();
Template TutorialMentor();
Template TutorialSlides();

// Over everything else.
Template DebugPanel();
Template InfoPopup();
Template LoadingScreen();
Template VideoScreen();

}  // namespace pomvel::game
