// A tour of every screen of the shipped game, which reads every label on the way.

#include <map>
#include <regex>
#include <set>

#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stage.h"
#include "game/app/trackable_events.h"
#include "game/app/translation/tr.h"
#include "game/app/tutorial.h"
#include "game/model/progress/achievements.h"
#include "game/ui/framework/ui_follow_object.h"
#include "game/ui/framework/ui_loading_screen.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/screens/ui_feedback.h"
#include "game/ui/screens/ui_tutorial.h"
#include "game/ui/screens/ui_tutorial_mentor.h"
#include "tests/game/ui/screens/named_elements.h"
#include "tests/game/ui/world/map_test.h"

namespace pomvel::game {
namespace {

// One run of the tour: the level that VisitTheOpening loads, and the width and height that the
// constructor puts into the options before the game opens.
struct Tour {
  std::string levelId;
  glm::ivec2 size;
};

// GoogleTest finds this by argument-dependent lookup and prints the level's name for a failing
// parameter. Without it the message would show the struct as raw bytes.
void PrintTo(const Tour& tour, std::ostream* out) { *out << tour.levelId; }

// Compares with the finished texts, not with the keys, and only for a full match. It clears words
// that merely look like a key: a label "coins" passes if some translation reads exactly "coins".
bool IsTranslation(const std::string& text) {
  return std::ranges::any_of(TR::Translations(), [&](const auto& entry) { return entry.second == text; });
}

/// What is wrong with a label, if anything.
std::string_view FaultOf(ui::Label& label) {
  // The quotes are optional, so both <sprite name=coin> and <sprite name="coin"> count as icons.
  static const std::regex kIcon("<sprite name=\"?\\w+\"?>");
  // Matches an underscore anywhere, or a label that is one lower-case word of at least four
  // letters with optional digits. "info_ok" and "coins2" match; "Coins" and "egg" do not.
  static const std::regex kRawKey("_|^[a-z]{4,}[0-9]*$");
  static const std::regex kLeftOver("[{}<>\\\\]|NaN|Infinity|E\\+|^bla$");

  // Icons go first, because their angle brackets would match kLeftOver and an underscore in their
  // name would match kRawKey.
  const std::string words = std::regex_replace(label.Text(), kIcon, " ");
  if (std::regex_search(words, kRawKey) && !IsTranslation(words)) return "a raw key";
  if (std::regex_search(words, kLeftOver)) return "a left-over placeholder";
  if (label.Overflows()) return "outside its rectangle";

  const SceneObject& object = label.Object();
  // Scrolled content and widgets that follow an object on the map may rightly lie outside the
  // screen, so only the last check is waived for them.
  const bool mayLeaveTheScreen = object.FindInParents<ui::ScrollView>() || object.FindInParents<UIFollowObject>();
  const Rect rect = label.GetRect().ScreenRect();
  // Shrinks the rectangle by one unit on each side, so rounding at an edge is no fault. On an area
  // from 0 to 540, a label from -0.5 to 540.5 is tested as 0.5 to 539.5 and passes.
  const bool isOnScreen = Screen::Area().Contains(rect.Min() + 1.f) && Screen::Area().Contains(rect.Max() - 1.f);
  return isOnScreen || mayLeaveTheScreen ? "" : "off the screen";
}

// Collects faults instead of failing at the first one, so a single run reports them all. The stops
// share one running game, and each relies on the state the one before it leaves behind.
class EveryScreen : public MapTest, public testing::WithParamInterface<Tour> {
 protected:
  EveryScreen() {
    UseShippedLevels();
    // Puts the delay far beyond the length of the tour, which opens the feedback dialog itself at
    // a stop of its own.
    Edit(kGlobal, "feedbackDialogDelay: 20", "feedbackDialogDelay: 1e9");
    options.size = GetParam().size;
    options.isEditor = true;
  }

  // Runs even when a fatal assertion has ended the test body early, so the faults found up to then
  // are still reported.
  void TearDown() override {
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
  }

  /// Reads all the labels that are active, those scrolled out of view too.
  void Inspect() {
    // Texts may have changed since the last frame, and FaultOf reads rectangles and overflow, so
    // the layout has to be brought up to date first.
    ui::Stage::Current().LayOut();
    ui::Stage::Current().Visit([&](const ui::ShownWidget& widget) {
      const SceneObject& object = widget.rect->Object();
      // Comes before the label check, because a root that carries no label would otherwise never
      // be recorded as seen.
      if (const Ref<UIRoot> root = object.Find<UIRoot>()) InspectRoot(*root);
      const Ref<ui::Label> label = object.Find<ui::Label>();
      if (!label) return;
      const Ref<UIRoot> root = object.FindInParents<UIRoot>();
      const std::string place = (root ? root->Object().Name() : "") + "/" + object.Name();
      if (const std::string_view fault = FaultOf(*label); !fault.empty()) {
        faults.insert(Format("{0}: \"{1}\" is {2}", place, label->Text(), fault));
      }
    });
  }

  void InspectRoot(const UIRoot& root) {
    const std::string& screen = root.Object().Name();
    // Only the first showing of a root name is checked for its elements; later ones return here.
    // The same set tells the end of the test which roots were opened.
    if (!seen.insert(screen).second) return;
    for (const auto& [owner, names] : kNamedElements) {
      // Goes on after a match, since one root can have several rows.
      if (owner != screen) continue;
      for (const std::string& name : Split(names, ' ')) {
        if (root.EnumComponents<ui::RectTransform>(name).ToVector().empty()) faults.insert(screen + " lacks " + name);
      }
    }
  }

  void Settle() {
    game->Wait(0.5, 0.25);
    Inspect();
  }
  // Reads the screen after each tap, not just after the last, so every screen passed on the way is
  // inspected. The order matters: a widget has to be there when its turn comes.
  void Tap(std::initializer_list<std::string_view> widgets) {
    for (const std::string_view widget : widgets) {
      game->TapWidget(widget);
      game->RunFrame();
      Settle();
    }
  }

  static const LevelConfig& Level() { return *WFConfig::Instance().CurrentLevel; }
  // A negative amount takes away, which is how other stops empty a stock.
  static void Give(std::string_view id, double amount) { Context().MetaStorage->Inc(Now(), id, amount); }

  // The stops

  void VisitTheOpening() {
    Open();
    Boot();
    Settle();
    Tap({"toggle_terms", "button_accept", "button_map", "button_level1", "button_requirements_ok"});
    // Loads the level directly instead of through its button, so the tour needs no goods to get
    // into a later level.
    Context().UILevelSelection->LoadLevel(GetParam().levelId);
    Settle();

    Context().UITutorial->StartTutorial([] { Context().UITutorial->Hide(); });
    Settle();
    Tap({"button_next", "button_next", "button_next"});
  }

  void ListenToTheMentor() {
    UITutorialMentor& mentor = *Context().Tutorial->tutorialMentor;
    for (const auto& [id, step] : WFConfig::Instance().Global.tutorials.at("shortArrow")) {
      for (const GlobalConfig::TutorialSubStep& line : step.subSteps) {
        // The text is dereferenced below, so a sub-step without one must be skipped.
        if (!line.mentorText) continue;
        mentor.Show();
        mentor.SetMentorText(line.mentorSize, TR::_(*line.mentorText, line.solveAmount), line.arrowTutorialObjectId > 0,
                             line.mentorButtonText, line.customMentor);
        // No frame runs between two lines; the layout inside Inspect is what fits each new text
        // into its rectangle.
        Inspect();
      }
    }
    mentor.Hide();
  }

  // Runs twice, early and again after the spending, so it has to leave every menu closed. The
  // second tap on button_stock closes the list that the first one opened.
  void VisitTheMenus() {
    Tap({"button_stock", "button_stock"});
    Tap({"button_tech", "tab_techs", "tab_achievements", "UITechTree/button_close"});
    Tap({"button_boosters", "8_Boost/button_close", "button_warp", "UITimeWarp/button_close"});
  }

  void VisitTheShopAndTheSettings() {
    // With no cash left, buying a package leads to the screen with button_to_shop, the next widget
    // in the list.
    Give("cash", -Stock("cash"));
    Tap({"button_shop", "package_row/button_buy", "button_to_shop", "button_watch1", "button_close_video",
         "product_row/button_buy", "UIPremiumShop/button_close"});
    Tap({"button_settings", "music/button_green", "UISettings/button_close"});
    Tap({"button_debug", "CanvasDebugger/button_close"});
    Context().UIFeedback->Open();
    Settle();
    Tap({"button_next_page", "button_next_page"});
    Context().ShowInfo("info_save_unreadable");
    Settle();
    Tap({"button_ok"});
  }

  // A template, because areas and buildings both offer Marker, OnTap and GetPersistId. The
  // assertion leaves only this function, so the caller carries on with its next step.
  void ReadPopupOf(auto& mapObject) {
    game->Look(mapObject.Marker->GetTransform().Position());
    mapObject.OnTap();
    game->Wait(0.02, 0.01);
    ASSERT_NE(OpenPopups(), "") << mapObject.GetPersistId();
    Inspect();
  }
  static void ClosePopups() {
    for (const Ref<SceneObject>& popup : Context().Popups) popup->SetActive(false);
  }

  /// Builds it or brings it up to date, and reads its popup before and after.
  void VisitBuilding(UpgradeAndLockable& building) {
    // A tap on such a building need not open a popup, which ReadPopupOf insists on. One that is
    // hidden while locked gets another chance after each area is opened.
    if (building.IsHidden || !building.config->clickable) return;
    if (building.IsLocked && building.config->hideIfLocked) return;
    ReadPopupOf(building);
    building.DoUnlock(false);
    if (building.CanEraUpgrade()) {
      // Sends the event that the popup's own button would send. The cast is to a reference, so it
      // throws if a building is not a UIPopupDataSource.
      dynamic_cast<UIPopupDataSource&>(building).OnPopupUIEvent("eraUpgrade", true);
      game->Wait(0.02, 0.01);
      Inspect();
      game->TapWidget("button_era_upgrade");
    }
    for (int level = 0; level < kLevelsBought; ++level) building.DoUpgrade(false);
    // Toggled twice, so the popup is read in both states and the building ends as it began.
    building.TogglePremiumUpgrade();
    ReadPopupOf(building);
    building.TogglePremiumUpgrade();
    ReadPopupOf(building);
    ClosePopups();
  }

  /// Opens the lands in turn, with the means for everything.
  void VisitTheMap() {
    Give(Level().uiResourcesCoins, kFortune);
    const auto visitBuildings = [&] {
      for (const Ref<Node>& node : Scene::Current().FindAll<Node>()) VisitBuilding(*node);
      for (const Ref<Transport>& line : Scene::Current().FindAll<Transport>()) VisitBuilding(*line);
      Settle();
    };
    visitBuildings();
    for (const auto& [name, config] : Level().areas) {
      Area& area = Find<Area>(name);
      ReadPopupOf(area);
      // The era data has to be updated after the points are added and before the tap on the area's
      // upgrade button.
      Context().TotalProduction->Inc(Now(), Level().eraResource, kEraPoints);
      Context().Achievements->UpdateEraData();
      Settle();
      Tap({"UIPopupArea/button_upgrade", "button_next_page", "button_next_page", "button_next_page"});
      // Every building is visited again, since an opened area can make more of them reachable.
      visitBuildings();
    }
  }

  void SpendGemsAndComeBackLater() {
    Give(Level().uiResourcesCoins, -Stock(Level().uiResourcesCoins));  // Any earnings would vanish in the fortune.
    Tap({"button_boosters", "button_premium1", "button_premium2", "activate2_button", "8_Boost/button_close"});
    Tap({"button_warp", "button_timewarp_premium"});
    ASSERT_TRUE(game->WaitUntil([&] { return game->Shows("UITimeWarpCash"); }));
    Settle();
    Tap({"UITimeWarpCash/button_collect"});

    Context().UILoadingScreen->SetVisible(true);
    Settle();
    Context().UILoadingScreen->SetVisible(false);

    App::Instance()->DoFinishTutorial();  // Until then an absence earns nothing.
    // The order plays an absence: lose the focus, let the time pass, then regain it, after which
    // the idle earnings are awaited.
    game->SetFocus(false);
    game->Skip(3600);
    game->SetFocus(true);
    ASSERT_TRUE(game->WaitUntil([&] { return game->Shows("UIIdleCash"); }));
    Settle();
    Tap({"UIIdleCash/button_collect"});
  }

  // Doubles of this size lie about 1.4e45 apart, so buying or earning ordinary amounts does not
  // change the stock at all.
  static constexpr double kFortune = 8.88e60;
  static constexpr double kEraPoints = 1000;
  static constexpr int kLevelsBought = 100;

  std::set<std::string> seen;
  std::set<std::string> faults;
};

// Each level has texts of its own, and each size sets them a little differently.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryScreen,
                         testing::Values(Tour{"level0", {540, 960}}, Tour{"level1", {360, 640}},
                                         Tour{"level2", {1920, 1080}}),
                         [](const auto& info) { return info.param.levelId; });

// The opening comes first because it starts the game. The map comes before the spending, which
// empties the coins that the map needs.
TEST_P(EveryScreen, HasItsElementsAndOnlyFinishedTextsThatFit) {
  VisitTheOpening();
  ListenToTheMentor();
  VisitTheMenus();
  VisitTheShopAndTheSettings();
  VisitTheMap();
  SpendGemsAndComeBackLater();
  VisitTheMenus();
  Tap({"button_map"});

  // A screen that is added to the game has to be added to the tour.
  for (const Ref<UIRoot>& root : Scene::Current().FindAll<UIRoot>(Search::kIncludingInactive)) {
    // The search includes inactive roots, so a screen that exists in the scene but was never shown
    // is caught here.
    if (!seen.contains(root->Object().Name())) faults.insert("never opened: " + root->Object().Name());
  }
  for (const NamedElements& row : kNamedElements) {
    // The opposite check: a row whose root never turned up has compared nothing, for instance
    // after the root was renamed.
    if (!seen.contains(std::string(row.root))) faults.insert(Format("never opened: {0}", row.root));
  }
  // Any line logged outside the context of the trackable events counts as a fault. TearDown runs
  // later, so faults added here are still reported.
  for (const LoggedLine& line : game->TakeLog()) {
    if (line.context != TrackableEvents::kLogContext) faults.insert("logged: " + line.text);
  }
}

}  // namespace
}  // namespace pomvel::game
