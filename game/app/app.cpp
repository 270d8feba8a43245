/*
 * Carries out what the state machine in AppFSM decides. Events such as focus changes and callbacks
 * from screens become triggers, which go through Fire; the machine answers by calling the Do
 * methods here. Those pass a level along in steps: `selectedLevelId` when it is chosen,
 * `loadedLevelId` when its map is built, `activeLevelId` when it is entered. WFConfig's
 * `CurrentLevel` must be set whenever DoSave runs.
 */
#include "game/app/app.h"

#include <algorithm>
#include <utility>

#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "game/app/bootstrap.h"
#include "game/app/global.h"
#include "game/app/pomvel_singleton.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/idle_cash.h"
#include "game/model/time/game_time.h"
#include "game/ui/screens/ui_level_selection.h"
#include "game/ui/screens/ui_time_warp_cash.h"
#include "game/ui/screens/ui_tutorial.h"
#include "game/ui/screens/ui_welcome.h"
#include "kit/core/qn_di_resolve.h"
#include "kit/core/qn_messenger.h"
#include "services/analytics/engine_analytics.h"
#include "services/analytics/game_analytics.h"
#include "services/analytics/social_events.h"
#include "services/records/document.h"
#include "services/storage/preferences.h"

namespace pomvel::game {
namespace {

constexpr std::string_view kTermsKey = "agb";
constexpr std::string_view kTutorialKey = "tut";
constexpr std::string_view kFirstLevelId = "level0";

/// Keeps the state machine from following a transition into a level that could not be built.
struct LevelEntryError : Error {
  using Error::Error;
};

void StoreFlag(std::string_view key, bool value) {
  Preferences::Get().SetInt(key, value ? 1 : 0);
  Preferences::Get().Flush();
}

void ActivateSocialEvents() {
  // Asked again because this also serves as the callback of Initialize, which may have failed.
  if (SocialEvents::Get().IsInitialized()) {
    SocialEvents::Get().ActivateApp();
  } else {
    Log::Warning("Failed to initialize the social app-events service");
  }
}

}  // namespace

void App::OnCreate() {
  if (SocialEvents::Get().IsInitialized()) {
    ActivateSocialEvents();
  } else {
    SocialEvents::Get().Initialize(ActivateSocialEvents);
  }
  instance_ = this;
}

void App::OnStart() {
  bootstrap = QNDIResolve::Get<Bootstrap>(this);
  bootstrap->SetupConfig([self = Ref(this)] { self->Launch(); });
}

// Starting the machine loads the main scene, and a failure there ends the game. The first
// OnContinue then leads to the terms or to the level selection.
void App::Launch() {
  try {
    StartFSM();
  } catch (const std::exception& error) {
    Engine::Current().Abort(error.what());
    return;
  }
  OnContinue();
  // The window may have been left while the first scene was showing, when nobody listened.
  if (!Engine::Current().HasFocus()) OnLooseFocus();
}

// DoLoadLevel throws before the new state is entered, so no enter action will bring the selection
// back, and it is shown from here. `activeLevelId` must be cleared first: while it names a level,
// DoShowLevelSelection enters that level at once and would fail again.
void App::Fire(Trigger trigger) {
  try {
    fsm.NotifyTrigger(trigger);
  } catch (const LevelEntryError& error) {
    Log::Error(error.what());
    DoClearActionLevelSelection();
    DoShowLevelSelection();
    Global::Instance()->ShowInfo(error.what());
  }
}

void App::OnContinue() { Fire(Trigger::OnContinue); }
void App::OnBack() { Fire(Trigger::OnBack); }

void App::OnGainFocus() {
  LogFocus("GAIN");
  // The focus can come before the machine has started. Nothing is lost then, as Launch asks for
  // the focus itself.
  if (fsm.Initialised()) Fire(Trigger::OnGainFocus);
}

void App::OnLooseFocus() {
  LogFocus("LOOSE");
  Fire(Trigger::OnLooseFocus);
}

void App::OnFocus(bool hasFocus) { hasFocus ? OnGainFocus() : OnLooseFocus(); }

// Opening the lid does not give the focus to a window that lacked it.
void App::OnPause(bool isPaused) { OnFocus(!isPaused && Engine::Current().HasFocus()); }

void App::LogFocus(std::string_view change) const {
  Log::Info(
      Format("XXX {0} FOCUS {1} GT {2} UT {3}", change, CurrentState(), GetGameTime(), GameTime::GetUnixTimestamp()));
}

double App::GetGameTime() const {
  const Ref<Global> global = Global::Instance();
  // LogFocus comes here on every change of focus, even before there is a Global or a clock.
  return global && global->GameTime ? global->GameTime->CurrentTime : 0;
}

std::string App::GetNextLevelId() const {
  // Needs an active level. With an integerId of 2 it gives "level3"; widening before the addition
  // keeps a large id from overflowing.
  return Format("level{0}", std::int64_t{WFConfig::Instance().Global.levels.at(activeLevelId).integerId} + 1);
}

bool App::AgbAccepted() const { return Preferences::Get().GetInt(kTermsKey) > 0; }
void App::SetAgbAccepted(bool isAccepted) { StoreFlag(kTermsKey, isAccepted); }
bool App::TutorialFinished() const { return Preferences::Get().GetInt(kTutorialKey) > 0; }
void App::SetTutorialFinished(bool isFinished) { StoreFlag(kTutorialKey, isFinished); }

bool App::IsGlobalObject(const Persist::ISerializable& object) {
  return std::ranges::count(WFConfig::Instance().Global.globalStoragePersistIds, object.GetPersistId()) > 0;
}

void App::DoSave() {
  const WFConfig& config = WFConfig::Instance();
  Persist& persist = *Global::Instance()->Persist;
  // The level's save says how much time has been paid for, and the global one may hold the pay.
  const auto together = Preferences::Get().JoinFlushes();
  // The two filters are opposites, so each object lands in exactly one of the saves. `together` is
  // named so that it lasts until both are done.
  persist.Save(config.CurrentLevel->persistPrefix, std::not_fn(IsGlobalObject));
  persist.Save(config.Global.globalPersistPrefix, IsGlobalObject);
}

void App::SaveAtOnce() {
  if (!WFConfig::Instance().CurrentLevel) return;  // Nothing is sold outside a level.
  Global::Instance()->GameTime->FinishCatchUp();
  DoSave();
}

void App::DoLoadMain() { bootstrap->LoadMain(); }

// Goes through all levels and lets the last unlocked one decide. If that one has a save it is
// resumed, and a first level without a save is begun. Any other without a save leaves the id
// empty, so that the player gets to choose: with level0 played and level1 just unlocked, the
// selection is shown.
void App::DoSelectHighestAvailableLevel() {
  const WFConfig& config = WFConfig::Instance();
  for (const auto& [id, info] : config.Global.levels) {
    if (!Global::CheckRequirements(info.unlockRequirements)) continue;
    const bool hasSave = Global::Instance()->Persist->DoesSaveExist(config.Levels.at(id).persistPrefix);
    if (!hasSave && id == kFirstLevelId) {
      const std::string name = Format("level{0}", info.integerId);
      GameAnalytics::ProgressionEvent(GameAnalytics::Progression::kStart, name);
      GameAnalytics::ProgressionEvent(GameAnalytics::Progression::kStart, name, "Era1");
    }
    activeLevelId = hasSave || id == kFirstLevelId ? id : "";
  }
}

void App::DoShowLevelSelection() {
  // Used both for a click in the selection and for going straight back into the active level, when
  // no selection appears.
  const auto enter = [this](const std::string& levelId) {
    lastLevelId = selectedLevelId = levelId;
    OnContinue();
  };
  if (activeLevelId.empty()) {
    Global::Instance()->UILevelSelection->Show(WFConfig::Instance().Global.levels, lastLevelId, enter);
  } else {
    enter(activeLevelId);
  }
}

void App::DoLoadLevel() {
  // When the focus returns to the same level, both ids agree and the map in the scene is kept.
  if (!loadedLevelId.empty() && loadedLevelId != selectedLevelId) DoUnLoadLevel();
  if (loadedLevelId.empty()) {
    try {
      loadedLevelId = selectedLevelId;
      bootstrap->LoadMap(WFConfig::Instance().Levels.at(selectedLevelId), selectedLevelId);
    } catch (const std::exception& error) {
      // Undoes what a half-built level has set. With `CurrentLevel` still there, SaveAtOnce would
      // store that half; with the id still there, the next try would skip the loading.
      loadedLevelId.clear();
      Global::Instance()->DeInitCurrentLevel();
      WFConfig::Instance().CurrentLevel = nullptr;
      // A fault that shows only as the level is built lies in its configuration, but does not know that.
      if (dynamic_cast<const DocumentError*>(&error)) throw LevelEntryError(error.what());
      throw LevelEntryError(Format("Configs/{0}.yaml: {1}", selectedLevelId, error.what()));
    }
  }
  PomvelSingleton::Instance()->ActivateMask(selectedLevelId);
  PomvelSingleton::Instance()->ChangeSpecificNodeMarkerOffset(selectedLevelId);
  QNMessenger::Broadcast("achievementStateUpdated");
}

void App::DoUnLoadLevel() {
  // Must come while the level still exists, since the catch-up works on it.
  Global::Instance()->GameTime->FinishCatchUp();
  Global::Instance()->UITimeWarpCash->Hide(true);
  // The id is cleared before the unloading begins, and its old value is handed over.
  bootstrap->UnloadCurrentMap(std::exchange(loadedLevelId, ""));
  WFConfig::Instance().CurrentLevel = nullptr;
  PomvelSingleton::Instance()->DisableMasks();
}

void App::DoAcceptAgb() {
  SetAgbAccepted(true);
  EngineAnalytics::CustomEvent(WFConfig::Instance().Global.trackingAgb);
}

void App::DoShowAgb() {
  // The screens get OnContinue as their callback, here and in the two methods below, so the
  // machine moves on only when a screen calls back.
  Global::Instance()->UIWelcome->Open([this] { OnContinue(); });
}

void App::DoShowTutorial() {
  Global::Instance()->UITutorial->TryToShowTutorial([this] { OnContinue(); });
}

void App::DoShowIdleCash() {
  Global::Instance()->IdleCash->TryToShowIdleCash([this] { OnContinue(); });
}

void App::DoHideAgb() { Global::Instance()->UIWelcome->Hide(); }
void App::DoHideTutorial() { Global::Instance()->UITutorial->Hide(); }
void App::DoHideIdleCash() { Global::Instance()->IdleCash->Hide(); }
void App::DoHideLevelSelection() { Global::Instance()->UILevelSelection->Hide(); }

}  // namespace pomvel::game
