#pragma once

#include "engine/scene/template.h"

// What stands on the main canvas. Each function has a file of its name in this folder.

namespace pomvel::game {

// Under everything else on the canvas.
Template InWorldLayer();

// The HUD.
Template ResourceBar();
Template EraIndicator();
Template QuestCard();
Template EraUpgradeButton();
Template MenuBar();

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
Template WelcomeScreen();

// The tutorial.
Template TutorialOverlay();
Template TutorialArrow();
Template TutorialMentor();
Template TutorialPushMessage();
Template TutorialSlides();

// Over everything else.
Template DebugPanel();
Template InfoPopup();
Template LoadingScreen();
Template VideoScreen();

}  // namespace pomvel::game
