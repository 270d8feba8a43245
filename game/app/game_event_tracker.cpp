/*
 * Routes each event by three fixed lists, one for each kind of listener. An event in several lists
 * reaches them in the order of the checks below, and one in no list is dropped. Only the quests
 * receive the value.
 */
#include "game/app/game_event_tracker.h"

#include <algorithm>
#include <array>

#include "game/app/global.h"
#include "game/app/tutorial.h"
#include "game/model/progress/quest_system.h"

namespace pomvel::game {
namespace {

using enum GameEvent;

constexpr std::array _tutorialEvents{
    POPUP_OPEN, POPUP_CLOSE, TUTORIAL_NEXT, BOOSTER_ACTIVATE, UPGRADE_AND_LOCKABLE_UPGRADE, TRANSPORT_STORE};
constexpr std::array _tutorialConditionEvents{UPGRADE_AND_LOCKABLE_UNLOCK};
constexpr std::array _questEvents{UPGRADE_AND_LOCKABLE_UNLOCK, AREA_UNLOCK, UPGRADE_AND_LOCKABLE_ERA_UPGRADE};

}  // namespace

void GameEventTracker::TrackEvent(GameEvent gameEvent, std::string_view subIdentifier, double value) {
  const Global& global = *Global::Instance();
  const auto isAmong = [gameEvent](const auto& events) { return std::ranges::count(events, gameEvent) > 0; };

  if (isAmong(_tutorialEvents)) global.Tutorial->ActionSolve(gameEvent, subIdentifier);
  // `UPGRADE_AND_LOCKABLE_UNLOCK` is also in the quest list, so it runs both tutorial checks and
  // then `CheckEvent`, whereas `TRANSPORT_STORE` ends at `ActionSolve`.
  if (isAmong(_tutorialConditionEvents)) {
    global.Tutorial->CheckStepConditions(gameEvent, subIdentifier);
    global.Tutorial->CheckStepSolve(gameEvent, subIdentifier);
  }
  if (isAmong(_questEvents)) global.QuestSystem->CheckEvent(gameEvent, subIdentifier, value);
}

}  // namespace pomvel::game
