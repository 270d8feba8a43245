/*
 * Drives the whole game through starting, restarting, level changes and losses of focus, and
 * checks the app's state, the stock and the saved records after each. The tests lean on a farm
 * that earns one coin a second, so elapsed seconds and expected coins are the same number, give or
 * take kUnderWay. Open and Boot are used separately where a test must look at or change something
 * before the game comes up; Play goes through to the running level. Documents and maps are edited
 * as text to provoke errors and reloads.
 */
#include "engine/render/camera.h"
#include "game/app/pomvel_singleton.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/boosters.h"
#include "game/ui/framework/ui_loading_screen.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "kit/core/qn_messenger.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The farm earns a coin a second. Up to a few batches are on the train or unfinished at any moment.
constexpr double kUnderWay = 45;

// Adds the two steps that the focus tests share: getting back into play after an absence, and a
// short loss of focus.
class AppFlow : public RunningGame {
 protected:
  /// Takes what is on offer, if anything, and waits for play to go on.
  void Resume() {
    const auto isOffered = [] { return IsShowing(Context().UIIdleCash); };
    // Either outcome is fine: some absences end in an offer, others go straight back to play, and
    // callers need not know which.
    ASSERT_TRUE(game->WaitUntil([&] { return isOffered() || App::Instance()->IsSimulating(); }));
    if (isOffered()) Context().UIIdleCash->OnClickNormal();
    ASSERT_EQ(AppState(), State::SIMULATING);
    EXPECT_FALSE(Context().IsUpdateSimulationPaused);
    EXPECT_FALSE(Context().UILoadingScreen->Visible());
  }

  // Leaves the state after the return unchecked, since it depends on where the focus was lost.
  void Blink() {
    game->SetFocus(false);
    EXPECT_EQ(AppState(), State::UNFOCUSED);
    game->SetFocus(true);
  }
};

TEST_F(AppFlow, AFirstStartGoesThroughTheTermsIntoTheLevel) {
  Open();
  Boot();
  EXPECT_EQ(AppState(), State::AGB);
  // Longer than the 10 seconds that bring the autosave at the end of this test, so the missing
  // record shows that nothing is saved before the terms are accepted.
  Pass(11);
  EXPECT_FALSE(Stored().HasKey("level0_state"));

  Context().UIWelcome->OnClick();
  EXPECT_EQ(AppState(), State::SIMULATING);
  EXPECT_FALSE(IsShowing(Context().UIWelcome));
  EXPECT_EQ(App::Instance()->activeLevelId, "level0");
  EXPECT_EQ(App::Instance()->GetNextLevelId(), "level1");
  EXPECT_EQ(Stock("coin"), 100);
  EXPECT_EQ(Stored().GetInt("agb"), 1);
  EXPECT_THAT(Events("social"), ElementsAre("activate_app {}"));
  EXPECT_THAT(Events("engine-analytics"), ElementsAre("agb {}"));
  EXPECT_THAT(
      Events("game-analytics", "progression"),
      ElementsAre("progression {status:start,first:level0}", "progression {status:start,first:level0,second:Era1}"));
  // The loading time differs from run to run, so only the start of that event is compared.
  EXPECT_THAT(Events("funnel-analytics"), ElementsAre(StartsWith("B_111_App_Loading_Duration {loadingTime:"),
                                                      "B_111_First_Open {}", "B_111_Tutorial_TermLayer {}"));
  Pass(10);
  EXPECT_TRUE(Stored().HasKey("level0_state")) << "the autosave";
}

TEST_F(AppFlow, ALaterStartRestoresTheGameAndOffersTheOfflineEarnings) {
  Play();
  App::Instance()->DoFinishTutorial();
  Pass(3);
  Find("bakery").DoUnlock(false);
  const double coins = Stock("coin");

  Play(1000);
  ASSERT_TRUE(game->WaitUntil([] { return IsShowing(Context().UIIdleCash); }));
  EXPECT_EQ(AppState(), State::IDLECASH);
  EXPECT_FALSE(Find("bakery").IsLocked);
  // The offer alone credits nothing; the coins arrive when Resume takes it.
  EXPECT_EQ(Stock("coin"), coins);
  Resume();
  // 1000 seconds away at a coin a second.
  EXPECT_NEAR(Stock("coin"), coins + 1000, kUnderWay);
}

TEST_F(AppFlow, AClockSetBackEarnsNothingAndLosesNothing) {
  Play();
  App::Instance()->DoFinishTutorial();
  Pass(35);
  const double coins = Stock("coin");
  // The device clock now reads earlier than the save. The absence counts as none: there is no
  // offer, and the stock matches to the coin.
  LoadOnly(-100'000);
  EXPECT_EQ(AppState(), State::SIMULATING);
  EXPECT_EQ(Stock("coin"), coins);
}

TEST_F(AppFlow, TheLastOpenLevelIsEnteredIfItHasASaveAndElseThePlayerChooses) {
  AddSecondLevel();
  Play();
  // Enough cake opens the second level, which has no save yet, so the next start asks the player.
  // Loading it there creates the save that lets the third start enter it directly.
  Context().TotalProduction->Set("cake", 1000);

  Play();
  EXPECT_EQ(AppState(), State::LEVEL_SELECTION);
  EXPECT_TRUE(IsShowing(Context().UILevelSelection));
  Context().UILevelSelection->LoadLevel("level1");

  Play();
  EXPECT_EQ(AppState(), State::SIMULATING);
  EXPECT_EQ(App::Instance()->activeLevelId, "level1");
}

TEST_F(AppFlow, EachLevelKeepsItsOwnStateAndTheSceneStopsGrowing) {
  AddSecondLevel();
  Play();
  Find("farm").DoUpgrade(false);
  // Moves the camera off its starting place, so that its return further down must come from the
  // level's own record.
  game->Look({30, 10}, 12);

  Enter("level1");
  EXPECT_EQ(Find("farm").Level, 1);
  EXPECT_TRUE(PomvelSingleton::Instance()->levelMasks[1]->IsActive());
  EXPECT_FALSE(PomvelSingleton::Instance()->levelMasks[0]->IsActive());
  Find("shop").DoUnlock(false);

  Enter("level0");
  EXPECT_EQ(Find("farm").Level, 2);
  EXPECT_TRUE(Find("shop").IsLocked);
  EXPECT_EQ(Camera::Main()->GetTransform().Position(), Vec3(30, 10, -10));
  EXPECT_EQ(Camera::Main()->OrthographicSize(), 12);

  // The first call lets everything that is created once and kept come into being. The second
  // repeats the same trips and must end on the same count, so any object left behind by a level
  // change shows up as a difference.
  const auto objectsAfterRoundTrips = [&] {
    for (int trip = 0; trip < 3; ++trip) {
      for (const char* level : {"level1", "level0"}) {
        Enter(level);
        Pass(0.5);
      }
    }
    return Scene::Current().ObjectCount();
  };
  const std::size_t objects = objectsAfterRoundTrips();
  EXPECT_EQ(objectsAfterRoundTrips(), objects);
  Enter("level1");
  // The unlock made on the first visit has survived all the round trips.
  EXPECT_FALSE(Find("shop").IsLocked);
}

TEST_F(AppFlow, ANewLevelTakesIncomeAndBoostersOntoItsClock) {
  // 3600 an hour is one skill point a second, so 20 seconds should bring about 20.
  Append(kLevel0, "baseIncomePerHour: {skillpoint: 3600}");
  AddSecondLevel();
  Play();
  // Moves the first level's clock well on, so that an expiry carried over as a bare moment would
  // come out wrong on the next level. What has to survive is the time left: 1800 and 500 seconds.
  Pass(200);
  Context().Boosters->ExtendBooster(Now(), "coins");
  Context().Boosters->IncTimewarpBoosterUsed(Now(), 500);

  Enter("level1");
  EXPECT_NEAR(Context().Boosters->GetTimeUntilBoosterExpires("coins", Now()), 1800, 1);
  EXPECT_NEAR(Context().Boosters->GetNextTimewarpBooster(Now()), 500, 1);
  const double before = Stock("skillpoint");
  Pass(20);
  EXPECT_NEAR(Stock("skillpoint") - before, 20, 5.1);
}

TEST_F(AppFlow, FocusMayComeAndGoInEveryState) {
  Open();
  // The focus goes before the game has booted, so the start itself has to end in UNFOCUSED and go
  // on to the terms once the focus returns.
  game->SetFocus(false);
  Boot();
  EXPECT_EQ(AppState(), State::UNFOCUSED);
  game->SetFocus(true);
  Blink();
  EXPECT_EQ(AppState(), State::AGB);
  Context().UIWelcome->OnClick();

  App::Instance()->DoFinishTutorial();
  const Ref<Node> farm = Find("farm");
  farm->Level = 2;
  Blink();
  EXPECT_EQ(AppState(), State::SIMULATING);
  // The level's state is JSON held as a string inside JSON, hence the backslashes before the
  // quotes.
  EXPECT_THAT(Stored().GetString("level0_state"), HasSubstr(R"(\"Level\":2)"));
  // The save now says 2 and the live farm 1, so a reload by OnContinue would show up as a 2.
  farm->Level = 1;
  App::Instance()->OnContinue();
  EXPECT_EQ(Find("farm").Level, 1) << "the level is not loaded anew";

  App::Instance()->OnBack();
  Blink();
  EXPECT_EQ(AppState(), State::LEVEL_SELECTION);
  EXPECT_TRUE(IsShowing(Context().UILevelSelection));
  Context().UILevelSelection->LoadLevel("level0");

  const double coins = Stock("coin");
  game->SetFocus(false);
  game->Skip(1000);
  game->SetFocus(true);
  ASSERT_TRUE(game->WaitUntil([] { return IsShowing(Context().UIIdleCash); }));
  // The offer is on screen but not taken. Losing focus closes it, and the next one must cover both
  // absences, 1000 + 10 seconds, without dropping or doubling the first.
  game->SetFocus(false);
  EXPECT_FALSE(IsShowing(Context().UIIdleCash));
  game->Skip(10);
  game->SetFocus(true);
  Resume();
  EXPECT_NEAR(Stock("coin"), coins + 1010, kUnderWay);
}

TEST_F(AppFlow, ALossOfFocusInAnyFrameOfACatchUpLosesAndDoublesNothing) {
  // Every look at the real clock finds a frame's time used up, so the catch-up is spread over many frames.
  realTime = [seconds = 0.0]() mutable { return seconds += 0.05; };
  // The limit lies above the 14,000 seconds used below, so the whole stretch stays within it.
  Append(kLevel0, "baseIncomePerHour: {}\nmaxSlowResimulateSeconds: 20000");
  Edit(kLevel0, "factor: 0.5", "factor: 1");
  Play();
  App::Instance()->DoFinishTutorial();

  int interruptions = 0;
  for (const bool isAbsence : {true, false}) {
    // Focus is lost 0 to 5 frames into the catch-up, once after an absence and once after a
    // fast-forward.
    for (int frames = 0; frames < 6; ++frames) {
      const double coins = Stock("coin");
      if (isAbsence) {
        game->SetFocus(false);
        game->Skip(14'000);
        Engine::Current().SetFocus(true);
      } else {
        Context().GameTime->DoFastForwardFor(14'000, {});
      }
      game->Wait(frames * Harness::kFrame);
      // Counts the runs in which the catch-up was still going when focus was lost. The check at
      // the end keeps the test from passing without having interrupted anything.
      interruptions += Context().IsUpdateSimulationPaused;
      game->SetFocus(false);
      game->Skip(6);
      game->SetFocus(true);
      Resume();
      // The interrupted 14,000 seconds and the 6 away must both be paid, once each.
      EXPECT_NEAR(Stock("coin") - coins, 14'006, kUnderWay) << isAbsence << " " << frames;
    }
  }
  EXPECT_GE(interruptions, 4);
}

TEST_F(AppFlow, ABadDocumentStopsTheStartAndLeavesTheSaves) {
  Play();
  Edit(kLevel0, "type: STATION", "type: PALACE");
  Open();
  const std::string save = Stored().GetString("level0_state");
  // The message must give the document, the line and the field, as that is what its editor has to
  // go on.
  EXPECT_THAT([&] { Pass(30); }, testing::ThrowsMessage<Error>(testing::ContainsRegex("level0.yaml:[0-9]+: .*type")));
  Open();
  EXPECT_EQ(Stored().GetString("level0_state"), save);
}

TEST_F(AppFlow, ABadMapStopsTheEntryAndLeavesTheSaves) {
  Play();
  const std::string map = Read("Maps/level0.json");
  Edit("Maps/level0.json", R"("x": 10)", R"("x": "far")");
  Open();
  const std::string save = Stored().GetString("level0_state");
  Boot();
  Pass(11);
  // A map that cannot be read stops only the entry: the game keeps running and falls back to the
  // choice of level, with the reason in the popup.
  EXPECT_EQ(AppState(), State::LEVEL_SELECTION);
  EXPECT_THAT(Info(), testing::AllOf(HasSubstr("Maps/level0"), HasSubstr("Position.x")));
  EXPECT_EQ(Stored().GetString("level0_state"), save);

  content.Write("Maps/level0.json", map);
  // The map is good again, so the next fault can surface. Each attempt below repairs one fault and
  // plants another, until the last one enters the level.
  WFConfig::Instance().Levels.at("level0").eras.at("era1").train = "sledge";
  Context().UILevelSelection->LoadLevel("level0");
  EXPECT_THAT(Info(), testing::AllOf(HasSubstr("Configs/level0.yaml"), HasSubstr("sledge")));
  EXPECT_EQ(Stored().GetString("level0_state"), save);

  WFConfig::Instance().Levels.at("level0").eras.at("era1").train = "cart";
  // Refers into the live configuration, so assigning "milk" later repairs the same field.
  std::string& good = WFConfig::Instance().Levels.at("level0").nodes.at("dairy").produceResourceId;
  good = "cheese";
  Context().UILevelSelection->LoadLevel("level0");
  EXPECT_THAT(Info(), testing::AllOf(HasSubstr("nodes.dairy.produceResourceId"), HasSubstr("cheese")));

  good = "milk";
  Context().UILevelSelection->LoadLevel("level0");
  EXPECT_EQ(AppState(), State::SIMULATING);
}

TEST_F(AppFlow, OnlyTheEditorReloadsChangedDocumentsAndAnnouncesABurstOnce) {
  for (const bool isEditor : {false, true}) {
    // The old game has to go first, so that the next Play starts one with the changed option.
    game.reset();
    options.isEditor = isEditor;
    Play();
    int announcements = 0;
    QNMessenger::AddListener("config.hotload", Context().Object(), [&] { ++announcements; });
    const std::string level = Read(kLevel0);
    Edit(kLevel0, "variables: {base: 10}", "variables: {base: 10}\n    popupTitleSub: changed");
    // A second document changes in the same burst, yet one announcement must cover both.
    Append(kGlobal, "# touched");
    Pass(4);
    EXPECT_EQ(Find("farm").config->popupTitleSub, isEditor ? "changed" : "");
    EXPECT_EQ(announcements, isEditor ? 1 : 0);
    // Both rounds share the content folder, so the next one needs the unedited document back.
    content.Write(kLevel0, level);
  }
}

TEST_F(AppFlow, RequirementsCompareTheYearByDecadeAndGoodsByAllEverMade) {
  Play();
  Context().TotalProduction->Set("egg", 10);
  // Sharing a decade is enough in the 1840s and 1870s (1840 meets 1849) but not for 1830 against
  // 1835 or 1880 against 1885. All requirements must hold together, and NaN is never met because
  // every ordered comparison with it is false.
  const std::tuple<int, Amounts, bool> cases[] = {
      {1840, {}, true},
      {1840, {{"year", 1849}}, true},
      {1839, {{"year", 1845}}, false},
      {1830, {{"year", 1835}}, false},
      {1870, {{"year", 1879}}, true},
      {1880, {{"year", 1885}}, false},
      {1840, {{"egg", 10}, {"milk", 0}}, true},
      {1840, {{"egg", 11}, {"year", 1840}}, false},
      {1840, {{"egg", NAN}}, false},
  };
  for (const auto& [year, requirements, areMet] : cases) {
    Context().Achievements->CurrentYear = year;
    EXPECT_EQ(Global::CheckRequirements(requirements), areMet) << year << testing::PrintToString(requirements);
  }
}

TEST_F(AppFlow, InputStaysUsedForOneFrameAndAnOpenPopupIsNoticed) {
  Play();
  EXPECT_FALSE(Context().IsInputUsed());
  Context().MarkInputAsUsed();
  EXPECT_TRUE(Context().IsInputUsed());
  game->RunFrame();
  EXPECT_FALSE(Context().IsInputUsed());

  // An empty entry in front checks that the search skips it instead of dereferencing it or
  // counting it as open.
  Context().Popups.insert(Context().Popups.begin(), nullptr);
  EXPECT_FALSE(Context().IsAnyPopupOpen());
  Context().ShowInfo("egg");
  EXPECT_TRUE(Context().IsAnyPopupOpen());
  EXPECT_EQ(Info(), "Eggs");
}

}  // namespace
}  // namespace pomvel::game
