/*
 * Runs the tutorial as a state machine. A step goes from UNAVAILABLE to AVAILABLE to SOLVED, and
 * `_subStepId` and `_solvedAmount` hold the progress within the first unsolved one. Game events
 * come in through `ActionSolve`, `CheckStepConditions` and `CheckStepSolve`, which change that
 * state and then redraw with `UpdateTutorialStep`. A routine repeats the redraw every 0.3 seconds,
 * so targets that appear or vanish are noticed without an event. A set has to be selected first,
 * because the steps are looked up through `_tutorialConfig`.
 */
#include "game/app/tutorial.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/input/camera_zoom.h"
#include "game/app/app.h"
#include "game/app/camera_position.h"
#include "game/app/global.h"
#include "game/app/trackable_events.h"
#include "game/app/translation/tr.h"
#include "game/app/tutorial_object.h"
#include "game/model/config/wf_config.h"
#include "game/model/map/upgrade_and_lockable.h"
#include "game/ui/framework/ui_popup.h"
#include "game/ui/screens/ui_tutorial_arrow.h"
#include "game/ui/screens/ui_tutorial_mentor.h"
#include "game/ui/screens/ui_tutorial_overlay.h"
#include "services/config/remote_config.h"
#include "services/records/json.h"

namespace pomvel::game {
namespace {

using enum Tutorial::TutorialStepData::TutorialState;

constexpr double kUpdateInterval = 0.3;
constexpr float kCameraZoom = 9;
constexpr float kCameraSpeed = 50;

/// An awaited event without a sub-identifier is met by any.
bool Meets(GameEvent event, std::string_view subId, GameEvent awaited, const std::optional<std::string>& awaitedSubId) {
  return event == awaited && (!awaitedSubId || *awaitedSubId == subId);
}

// Several objects may share an id; the first that is active in the hierarchy is taken, and null
// means that none is.
Ref<SceneObject> FindTarget(int tutorialObjectId) {
  for (TutorialObject& target : TutorialObject::Instances()) {
    if (target.tutorialObjectId == tutorialObjectId && target.Object().IsActiveInHierarchy()) return target.Object();
  }
  return nullptr;
}

/// Empty unless the sub-step waits for one of the map's popups.
Ref<UIPopup> PopupOpenedBy(const TutorialSubStepConfig& subStep) {
  if (subStep.solveActionId != GameEvent::POPUP_OPEN) return nullptr;
  for (const Ref<SceneObject>& popup : Global::Instance()->Popups) {
    // The awaited sub-identifier doubles as the name of the popup's scene object.
    if (popup->Name() == subStep.solveActionSubId) return popup->Find<UIPopup>();
  }
  return nullptr;
}

/// Never so when the id is no building's.
bool ShowsAnotherBuilding(const UIPopup& popup, int tutorialId) {
  for (SimulationObject& object : SimulationObject::Instances()) {
    const auto* building = dynamic_cast<const UpgradeAndLockable*>(&object);
    if (!building || tutorialId <= 0 || building->config->tutorialId != tutorialId) continue;
    // The popup knows its building only as a data source, so the building is cast to that type
    // before the two pointers are compared.
    return popup.Source.Get() != dynamic_cast<const UIPopupDataSource*>(building);
  }
  return false;
}

}  // namespace

void Tutorial::Init() {
  // The set comes first, because the step map is filled from it.
  SetTutorialConfig();
  EnsureTutorialStepMap(false);
  StartRoutine(UpdateForever());
  RemoteConfig::Get().Updated.Connect(*this, [this] { SetTutorialConfig(); });
}

void Tutorial::SetTutorialConfig() {
  const GlobalConfig& config = WFConfig::Instance().Global;
  const RemoteConfig& remote = RemoteConfig::Get();
  const std::string& name = config.defaultTutorialType;
  const auto* steps = config.tutorials.TryGet(name);
  if (!steps) throw KeyNotFoundError(Format("Configs/global.yaml: tutorials: there is no set '{0}'", name));
  // A remote value comes from outside, so one that names no set is passed over rather than stopping the game.
  if (remote.IsReady()) {
    const std::string remoteName = remote.GetValue("TutorialType", name);
    if (const auto* remoteSteps = config.tutorials.TryGet(remoteName)) {
      steps = remoteSteps;
    } else {
      Log::Warning(Format("The remote configuration's TutorialType '{0}' names no tutorial set; '{1}' is used",
                          remoteName, name));
    }
  }
  // The counters mean nothing in another set.
  if (std::exchange(_tutorialConfig, steps) != steps) _subStepId = _solvedAmount = 0;
}

// Without `force`, a map that already has entries is left alone. With it, as after loading, steps
// that the save lacks are added and the config pointers renewed, while states already AVAILABLE or
// SOLVED stay.
void Tutorial::EnsureTutorialStepMap(bool force) {
  if (!force && !TutorialStepMap.empty()) return;
  for (const auto& [id, step] : *_tutorialConfig) {
    TutorialStepData& entry = GetOrCreateTutorialStepData(id);
    entry.config = &step;
    // A step that awaits no event opens at once; `CheckStepConditions` opens the others.
    if (entry.state == UNAVAILABLE && step.conditionAction == GameEvent::NONE) entry.state = AVAILABLE;
  }
}

std::optional<std::string> Tutorial::GetCurrentTutorialStepId() const {
  for (const auto& [id, entry] : TutorialStepMap) {
    // The map's order decides, not availability: with A solved, B unavailable and C available, B
    // is current and the tutorial stays hidden until B opens. Saved steps that the set has dropped
    // are passed over, or they would block the rest.
    if (entry.state != SOLVED && _tutorialConfig->contains(id)) return id;
  }
  return std::nullopt;
}

Tutorial::TutorialStepData* Tutorial::GetCurrentTutorialStepData() {
  const auto id = GetCurrentTutorialStepId();
  return id ? TutorialStepMap.TryGet(*id) : nullptr;
}

const TutorialSubStepConfig& Tutorial::SubStepOf(const TutorialStepConfig& step) const {
  // A step without any sub-steps ends in the error as well, since even index 0 is out of range.
  if (std::cmp_less(_subStepId, step.subSteps.size())) return step.subSteps[_subStepId];
  throw IndexOutOfRangeError(Format("the current tutorial step has no sub-step {0}", _subStepId));
}

Routine Tutorial::UpdateForever() {
  co_await NextFrame{};
  while (true) {
    // Comes before the update, so that the same pass already shows the sub-step that was returned
    // to.
    ReturnIfAstray();
    UpdateTutorialStep();
    co_await Seconds{kUpdateInterval};
  }
}

void Tutorial::OnLateFrame() {
  // Acts in the frame in which the level's id changes, where the routine could be up to 0.3
  // seconds late.
  if (!_tutorialConfig || lastLevelId_ == App::Instance()->activeLevelId) return;
  lastLevelId_ = App::Instance()->activeLevelId;
  UpdateTutorialStep();
}

void Tutorial::UpdateTutorialStep() {
  const auto id = GetCurrentTutorialStepId();
  const TutorialStepConfig* step = id ? &_tutorialConfig->at(*id) : nullptr;
  // The overlay would cover the offline earnings, which are offered as soon as the tutorial has once been finished.
  const bool isShown = step && step->gameScene == App::Instance()->activeLevelId &&
                       TutorialStepMap.at(*id).state != UNAVAILABLE &&
                       App::Instance()->CurrentState() != App::State::IDLECASH;
  // Zooming out would hide the badge that the arrow points at, and no other tap gets through.
  Global::Instance()->CameraPosition->Object().Find<CameraZoom>()->SetEnabled(!isShown);
  // Hiding leaves the counters alone, so the same sub-step returns once its level is active again.
  if (!isShown) {
    tutorialArrow->Hide();
    tutorialOverlay->Hide();
    tutorialMentor->Hide();
    return;
  }

  const TutorialSubStepConfig& subStep = SubStepOf(*step);
  tutorialOverlay->Show();
  if (subStep.cameraPosition) {
    Log::Info("Camera: UpdateTutorialStep");
    Global::Instance()->CameraPosition->SetMoveToPosition(*subStep.cameraPosition, kCameraZoom, kCameraSpeed);
  }
  PointAtTarget(subStep);
  // While the target is covered, the overlay stays up and only the arrow and the mentor step
  // aside, until a later pass finds the target free.
  if (tutorialOverlay->IsTargetCovered()) {
    tutorialArrow->Hide();
    tutorialMentor->Hide();
    return;
  }
  ShowMentor(SubStepOf(*step));  // A soft sub-step may have been passed over just now.
}

// A quick tap can close the popup that a sub-step takes place in, or open it for the wrong building. As no other tap
// gets through, the tutorial then has to ask for it again.
void Tutorial::ReturnIfAstray() {
  const auto id = GetCurrentTutorialStepId();
  if (!id || _subStepId == 0) return;
  const TutorialStepConfig& step = _tutorialConfig->at(*id);
  // The sub-step before the current one is the one that asked for the popup. With `_subStepId` at
  // 3, `subSteps[2]` waited for the popup to open and `subSteps[3]` takes place inside it; going
  // astray leads back to 2.
  const TutorialSubStepConfig& opening = step.subSteps.at(_subStepId - 1);
  const TutorialSubStepConfig& inside = SubStepOf(step);
  const Ref<UIPopup> popup = PopupOpenedBy(opening);
  // Soft sub-steps are left out because `PointAtTarget` moves past them when their target is
  // missing, and one without a target has nothing to lose.
  if (!popup || inside.softStep || inside.arrowTutorialObjectId <= 0) return;

  // An open popup is wrong only if it shows another building than the one the arrow had pointed
  // at. A closed one matters only if the current target went away with it.
  const bool isAstray = popup->Object().IsActiveInHierarchy()
                            ? ShowsAnotherBuilding(*popup, opening.arrowTutorialObjectId)
                            : !FindTarget(inside.arrowTutorialObjectId);
  if (!isAstray) return;
  popup->Hide();
  --_subStepId;
  // What was counted inside the popup must not count towards opening it.
  _solvedAmount = 0;
}

// If the target of a sub-step that is not soft is missing, no branch applies: arrow and overlay
// are left as they were until a later pass finds it.
void Tutorial::PointAtTarget(const TutorialSubStepConfig& subStep) {
  if (subStep.arrowTutorialObjectId <= 0) {
    tutorialArrow->Hide();
    tutorialOverlay->SetNotTarget();
  } else if (const Ref<SceneObject> target = FindTarget(subStep.arrowTutorialObjectId)) {
    tutorialArrow->Show();
    tutorialArrow->SetArrowTarget(target, subStep.arrowOrientation);
    tutorialOverlay->SetTarget(target);
  } else if (subStep.softStep) {
    // Counts one per pass, so a soft sub-step with an amount of 1 is passed over at once, while
    // one with 3 takes three passes.
    ActionNextStep();
  }
}

void Tutorial::ShowMentor(const TutorialSubStepConfig& subStep) {
  if (!subStep.mentorText) return tutorialMentor->Hide();
  tutorialMentor->Show();
  // The text's "{0}" receives what is still to be done: an amount of 5 with 2 counted shows 3.
  tutorialMentor->SetMentorText(subStep.mentorSize, TR::_(*subStep.mentorText, subStep.solveAmount - _solvedAmount),
                                subStep.arrowTutorialObjectId > 0, subStep.mentorButtonText, subStep.customMentor);
}

void Tutorial::ActionSolve(GameEvent actionId, std::string_view actionSubId) {
  const auto id = GetCurrentTutorialStepId();
  if (!id) return;
  const TutorialSubStepConfig& subStep = SubStepOf(_tutorialConfig->at(*id));
  if (!Meets(actionId, actionSubId, subStep.solveActionId, subStep.solveActionSubId)) return;

  ActionNextStep();
  UpdateTutorialStep();
  // `id` was read before counting, so the report names the step in which the event happened, but
  // with the counters as they stand afterwards. Solving the first sub-step of a step "intro" gives
  // "intro10" if the second one is then waiting.
  TrackableEvents::Instance()->TrackTutorialProgress(Format("{0}{1}{2}", *id, _subStepId, _solvedAmount), "step");
}

void Tutorial::ActionNextStep() {
  const auto id = GetCurrentTutorialStepId();
  if (!id) return;
  const TutorialStepConfig& step = _tutorialConfig->at(*id);
  // With an amount of 3, the first two events only raise the counter and the third moves on.
  if (++_solvedAmount < SubStepOf(step).solveAmount) return;
  _solvedAmount = 0;
  if (std::cmp_less(++_subStepId, step.subSteps.size())) return;
  Solve(TutorialStepMap.at(*id), step);
}

void Tutorial::Solve(TutorialStepData& entry, const TutorialStepConfig& step) {
  // Has to precede the change to SOLVED: afterwards the next step would be current, the test would
  // fail and the old counters would carry over to it. Solving a step out of turn leaves the
  // current one's progress alone.
  if (&entry == GetCurrentTutorialStepData()) _subStepId = _solvedAmount = 0;
  entry.state = SOLVED;
  if (!step.tutorialFinish) return;
  App::Instance()->DoFinishTutorial();
  TrackableEvents::Instance()->TrackFinishedTutorial();
}

void Tutorial::CheckStepConditions(GameEvent actionId, std::string_view actionSubId) {
  for (auto& [id, entry] : TutorialStepMap) {
    if (!entry.config || entry.state != UNAVAILABLE) continue;
    if (!Meets(actionId, actionSubId, entry.config->conditionAction, entry.config->conditionActionSubId)) continue;
    entry.state = AVAILABLE;
    UpdateTutorialStep();
  }
}

void Tutorial::CheckStepSolve(GameEvent actionId, std::string_view actionSubId) {
  for (auto& [id, entry] : TutorialStepMap) {
    if (!entry.config) continue;
    // The state is not asked for, so an event can also solve a step that is still UNAVAILABLE or
    // whose turn has not come.
    if (!Meets(actionId, actionSubId, entry.config->solveAction, entry.config->solveActionSubId)) continue;
    Solve(entry, *entry.config);
    UpdateTutorialStep();
  }
}

std::string Tutorial::Serialize() {
  Data data;
  Persist::DictUnZip(TutorialStepMap, data.TutorialStepKeys, data.TutorialStepValues);
  return ToJson(data);
}

void Tutorial::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, GetPersistId());
  // Read before the map is replaced, so that progress survives a load which leaves the same step
  // current.
  const auto stepBefore = GetCurrentTutorialStepId();
  TutorialStepMap = Persist::DictZip(record.TutorialStepKeys, record.TutorialStepValues);
  if (GetCurrentTutorialStepId() != stepBefore) _subStepId = _solvedAmount = 0;
  // The pointers are not part of the record and have to be looked up again. A dropped step gets
  // null, which is why the event checks skip entries without a config.
  for (auto& [id, entry] : TutorialStepMap) entry.config = _tutorialConfig->TryGet(id);
}

}  // namespace pomvel::game
