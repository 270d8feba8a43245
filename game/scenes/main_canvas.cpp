/*
 * Builds the canvas with every screen, then connects the screens to the managers that open them.
 * MainCanvas only creates the layers; WireScreens needs the finished scene, with the canvas and
 * the managers both in it. It finds behaviours by type where the canvas has one of a kind, and by
 * object name where several share a type. The names used here must therefore match those that the
 * screens' templates give themselves.
 */
#include "game/scenes/main_canvas.h"

#include "game/app/debugger.h"
#include "game/app/global.h"
#include "game/app/tutorial.h"
#include "game/model/progress/quest_system.h"
#include "game/scenes/hud/hud.h"
#include "game/scenes/popups/popups.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/windows.h"
#include "game/scenes/tutorial/tutorial_screens.h"
#include "game/ui/framework/ui_in_world.h"
#include "game/ui/framework/ui_loading_screen.h"
#include "game/ui/framework/ui_popup.h"
#include "game/ui/framework/ui_storage.h"
#include "game/ui/framework/ui_toggle.h"
#include "game/ui/screens/ui_boosters.h"
#include "game/ui/screens/ui_button_era_upgrade.h"
#include "game/ui/screens/ui_era_upgrade.h"
#include "game/ui/screens/ui_feedback.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "game/ui/screens/ui_level_selection.h"
#include "game/ui/screens/ui_missing_currency.h"
#include "game/ui/screens/ui_new_era_intro.h"
#include "game/ui/screens/ui_premium_shop.h"
#include "game/ui/screens/ui_quest_small.h"
#include "game/ui/screens/ui_settings.h"
#include "game/ui/screens/ui_time_warp_cash.h"
#include "game/ui/screens/ui_tutorial.h"
#include "game/ui/screens/ui_tutorial_arrow.h"
#include "game/ui/screens/ui_tutorial_mentor.h"
#include "game/ui/screens/ui_tutorial_overlay.h"
#include "game/ui/screens/ui_welcome.h"

namespace pomvel::game {
namespace {

// These all share the type UIPopup, so a search by type could not tell them apart. Each row pairs
// a field of Global with the name of the object that belongs in it.
constexpr std::pair<Ref<UIPopup> Global::*, std::string_view> kPopups[] = {
    {&Global::UIPopupProduction, "UIPopupProduction"},
    {&Global::UIPopupRefinery, "UIPopupRefinery"},
    {&Global::UIPopupStation, "UIPopupStation"},
    {&Global::UIPopupTransportStation, "UIPopupTransportStation"},
    {&Global::UIPopupTransport, "UIPopupTransport"},
    {&Global::UIPopupArea, "UIPopupArea"},
    {&Global::UIInfo, "UIInfo"},
};

/// Sets each field to the canvas's one behaviour of its type.
template <class... T>
void FindOn(const SceneObject& canvas, Ref<T>&... fields) {
  ((fields = canvas.FindInChildren<T>(Search::kIncludingInactive)), ...);
}

}  // namespace

Template MainCanvas() {
  // A later layer lies over an earlier one. The curtain thus covers the map, the HUD and the
  // popups but not the screens, and the loading screen and the video cover everything below them.
  return ScreenCanvas({
      Layer("UIInWorld") | With<UIInWorld>(),
      Hud(),
      Layer("Popups", {ProductionPopup(), RefineryPopup(), StationPopup(), TransportStationPopup(), TransportPopup(),
                       AreaPopup()}),
      Layer("UIPFX"),
      Curtain(),
      Layer("Screens", {BoostersScreen(), TechTreeScreen(), EraUpgradeScreen(), NewEraIntroScreen(), SettingsScreen(),
                        FeedbackDialog(), TimeWarpCashPopup(), IdleCashPopup(), PremiumShopScreen(),
                        MissingCurrencyPopup(), LevelSelectionScreen(), WelcomeScreen()}),
      Layer("Tutorial", {TutorialOverlay(), TutorialArrow(), TutorialMentor(), TutorialSlides()}),
      Layer("Top", {DebugPanel(), InfoPopup(), LoadingScreen(), VideoScreen()}),
  });
}

void WireScreens(SceneObject& scene) {
  // The searches for screens start here and not at the scene, which keeps objects of the same name
  // or type in the world out of the results.
  const SceneObject& canvas = scene.Descendant("Canvas");

  Global& global = *scene.FindInChildren<Global>();
  // This has to come first, because the missing currency screen found here is itself given a
  // reference further down.
  FindOn(canvas, global.UIBoosters, global.UIIdleCash, global.UITimeWarpCash, global.UILoadingScreen, global.UIWelcome,
         global.UISettings, global.UITutorial, global.UIEraUpgrade, global.UIButtonEraUpgrade, global.UINewEraIntro,
         global.UIMissingCurrency, global.UILevelSelection, global.UIFeedback, global.UIQuestSmall);
  // The button is in the HUD and its screen is in another layer, so neither template can make this
  // link alone.
  canvas.Descendant("button_tech").Find<UIToggle>()->Objects = {canvas.Descendant("UITechTree")};
  FindOn(canvas, global.UIMissingCurrency->UIPremiumShop);
  WireBoosters(canvas);
  global.UIPFX = canvas.Descendant("UIPFX");
  // Only the storages of the HUD are collected. The stock drawer is closed at this point, so its
  // list is found only because inactive objects are included.
  global.UIMetaStorages = canvas.Descendant("Hud").FindAllInChildren<UIStorage>(Search::kIncludingInactive);
  // Each popup is recorded twice, as a behaviour in its own field and as an object in the common
  // list. The list is appended to, so a second run on the same Global would enter every popup
  // again.
  for (const auto& [field, name] : kPopups) {
    global.*field = canvas.Descendant(name).Find<UIPopup>();
    global.Popups.emplace_back(canvas.Descendant(name));
  }

  Tutorial& tutorial = *scene.FindInChildren<Tutorial>();
  FindOn(canvas, tutorial.tutorialArrow, tutorial.tutorialOverlay, tutorial.tutorialMentor);
  // The overlay was found by the line before, and it must be there to receive the layer.
  tutorial.tutorialOverlay->screens = canvas.Descendant("Screens");
  // The quest system gets the same card that Global holds.
  FindOn(canvas, scene.FindInChildren<QuestSystem>()->UIQuestSmall);
  scene.FindInChildren<PomvelDebugger::Debugger>()->CanvasDebugger = canvas.Descendant("CanvasDebugger");
}

}  // namespace pomvel::game
