/*
 * Plays the game through its screen: finds buttons and places, taps them, and looks at the model
 * to see whether the tap has worked. An action such as Build() opens a popup through Open(), aims
 * at a button by key, repeats the tap with TapUntil() and closes the popup again. Pauses between
 * the steps let screens come to rest and clear away a feedback popup that has come up. What cannot
 * be found or tapped ends in an Error, so a test stops where play got stuck.
 */
#include "tests/game/play/hands.h"

#include <algorithm>
#include <optional>

#include "engine/base/errors.h"
#include "engine/render/screen.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/quest_system.h"
#include "game/model/progress/tech_tree.h"
#include "game/ui/screens/ui_feedback.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "game/ui/screens/ui_level_selection.h"
#include "game/ui/screens/ui_new_era_intro.h"
#include "game/ui/screens/ui_tech_tree_list.h"
#include "tests/game/play/sight.h"

namespace pomvel::game {
namespace {

using State = App::State;

// In seconds. A moment is one frame, and long enough for any screen to come to rest.
constexpr double kMoment = 0.5;
constexpr double kReading = 3;
constexpr double kBetweenQuickTaps = 0.12;
// How long Arrive() and Aim() keep trying before they throw.
constexpr double kPatience = 30;

constexpr float kZoom = 14;
/// From a badge's foot to somewhere on it, in pixels.
constexpr Vec2 kOntoTheBadge{0, -24};

Global& Context() { return *Global::Instance(); }

std::optional<Vec2> FindTappable(std::string_view key) {
  for (const WidgetView& widget : ListWidgets()) {
    if (widget.tappable && widget.Matches(key)) return widget.rect.Center();
  }
  return std::nullopt;
}

std::optional<Vec2> FindTechButton(const std::string& techId) {
  for (const WidgetView& widget : ListWidgets()) {
    // The buttons of all techs answer to the same key, so the list entry above the widget tells
    // whose button it is.
    const Ref<UITechTreeListEntry> tech =
        widget.tappable ? widget.object->FindInParents<UITechTreeListEntry>() : nullptr;
    if (tech && tech->techId == techId && widget.Matches("tech_button")) return widget.rect.Center();
  }
  return std::nullopt;
}

std::string NewestOpenLevel() {
  std::string newest;
  for (const auto& [id, level] : WFConfig::Instance().Global.levels) {
    // There is no early exit: a later open level replaces an earlier one, and the order of the
    // levels decides which is newest.
    if (Global::CheckRequirements(level.unlockRequirements)) newest = id;
  }
  return newest;
}

}  // namespace

void Hands::Arrive() {
  const double deadline = game_.Now() + kPatience;
  while (!sight::IsPlaying()) {
    if (game_.Now() > deadline) throw Error("the map does not appear");
    game_.RunFrame(kMoment / 2);
    // The app may not exist yet while the game starts; that counts as uninitialized and the loop
    // simply goes on.
    const State state = App::Instance() ? App::Instance()->CurrentState() : State::UNINITIALIZED;
    if (state == State::AGB) {
      Tap("toggle_terms");
      game_.Tap(Aim("button_accept"));
    } else if (state == State::LEVEL_SELECTION) {
      game_.Tap(Aim("button_" + NewestOpenLevel()));
    } else if (state == State::IDLECASH && sight::IsShowing(Context().UIIdleCash)) {
      game_.Tap(Aim("UIIdleCash/button_collect"));
    }
  }
}

void Hands::FollowTutorial() {
  game_.Wait(kReading, 0.1);
  if (const std::optional<Rect> target = sight::TutorialTarget()) {
    game_.Tap(target->Center());
  } else {
    // Without a target or a mentor's button to tap, the middle of the screen has to do.
    game_.Tap(FindTappable("mentor_button").value_or(Screen::Size() / 2.f));
  }
  // The end of the tutorial leaves the tech tree open, and it would cover the map for whatever
  // comes next.
  if (App::Instance()->IsTutorialFinished()) Close("UITechTree");
}

void Hands::Build(Node& building) {
  const std::string popup = Open(building);
  TapUntil(Aim(popup + "/button_upgrade"), [&] { return !building.IsLocked; });
  Close(popup);
}

void Hands::Upgrade(UpgradeAndLockable& target, int times) {
  const std::string popup = Open(target);
  const Vec2 button = Aim(popup + "/button_upgrade");
  // The level is noted afresh for each round, so a tap counts only if it raised the level itself.
  for (int i = 0; i < times; ++i) TapUntil(button, [&, before = target.Level] { return target.Level > before; });
  // Makes up the time that the taps would have taken: ten upgrades pause for 1.2 seconds.
  Pause(times * kBetweenQuickTaps);
  Close(popup);
}

void Hands::Rebuild(UpgradeAndLockable& target) {
  const std::string popup = Open(target);
  Tap(popup + "/button_eraUpgrade");
  TapUntil(Aim("button_era_upgrade"), [&, before = target.EraLevel] { return target.EraLevel > before; });
  Close(popup);
}

void Hands::Store(Transport& line) {
  const std::string popup = Open(line);
  TapUntil(Aim(popup + "/group_store"), [&] { return line.CurrentMode == Transport::NodeMode::STORE; });
  Close(popup);
}

void Hands::ClearClouds(Area& area) {
  const std::string popup = Open(area, sight::MiddleOf(area), kOntoTheBadge);
  TapUntil(Aim(popup + "/button_upgrade"), [&] { return !area.Visible; });
  // Each round reads and turns one page, however many the introduction has.
  while (sight::IsShowing(Context().UINewEraIntro)) {
    game_.Wait(kReading, kMoment);
    Tap("button_next_page");
  }
}

void Hands::CollectQuest() {
  const auto current = [] { return Context().QuestSystem->GetCurrentQuest().first; };
  TapUntil(Aim("button_quest_collect"), [&, before = current()] { return current() != before; });
  Pause(kMoment);
}

void Hands::CollectAchievements() {
  OpenTechTree("tab_achievements");
  while (Context().Achievements->GetFinishedAchievementsCount() > 0) Tap("RewardButton");
  Close("UITechTree");
}

void Hands::Research(const std::string& techId) {
  OpenTechTree("tab_techs");
  // A few turns of the wheel down the board, then a few up.
  std::optional<Vec2> button;
  // The search comes before the turn, so a tech already in view needs no scrolling. Ten turns go
  // down and ten back up, then the search gives up.
  for (int turn = 0; !(button = FindTechButton(techId)); ++turn) {
    if (turn == 20) throw Error("the tech " + techId + " cannot be reached");
    game_.Wheel(Screen::Size() / 2.f, turn < 10 ? -3 : 3);
    Pause(kMoment);
  }
  const auto level = [&] { return Context().TechTree->TechMap.at(techId).level; };
  TapUntil(*button, [&, before = level()] { return level() > before; });
  Close("UITechTree");
}

void Hands::TravelOn() {
  // Arrive() picks the newest open level on the selection screen, so that is where the journey
  // leads.
  Tap("button_map");
  Arrive();
}

std::string Hands::Open(UpgradeAndLockable& target) {
  const bool isLine = dynamic_cast<Transport*>(&target) != nullptr;
  return Open(dynamic_cast<UIPopupDataSource&>(target), sight::MiddleOf(target), isLine ? kOntoTheBadge : Vec2(0));
}

std::string Hands::Open(const UIPopupDataSource& source, Vec2 world, Vec2 offset) {
  game_.Look(world, kZoom);
  Pause(kMoment);
  TapUntil(game_.PointOf(world) + offset, [&] { return static_cast<bool>(sight::PopupOf(source)); });
  Pause(kMoment);
  // The popup's name is returned because the callers put it before the keys of its buttons.
  return sight::PopupOf(source)->Object().Name();
}

void Hands::Close(const std::string& screen) { Tap(screen + "/button_close"); }

void Hands::OpenTechTree(const std::string& tab) {
  Tap("button_tech");
  Tap(tab);
}

Vec2 Hands::Aim(const std::string& key) {
  const double deadline = game_.Now() + kPatience;
  for (; game_.Now() < deadline; Pause(kMoment)) {
    if (const std::optional<Vec2> point = FindTappable(key)) return *point;
  }
  throw Error("there is no " + key + " to tap");
}

void Hands::Tap(const std::string& key) {
  game_.Tap(Aim(key));
  Pause(kMoment);
}

void Hands::TapUntil(Vec2 point, const Outcome& hasWorked) {
  game_.Tap(point);
  if (hasWorked()) return;
  // Only a feedback popup excuses a tap without effect. With none showing, another try would hide
  // a real miss.
  if (!sight::IsShowing(Context().UIFeedback)) throw Error("a tap has missed");
  // The pause also closes the feedback popup, which leaves the point free for the next try.
  Pause(kMoment);
  TapUntil(point, hasWorked);
}

void Hands::Pause(double seconds) {
  // A pause shorter than a moment is a single frame of just that length.
  game_.Wait(seconds, std::min(seconds, kMoment));
  if (!sight::IsShowing(Context().UIFeedback)) return;
  // Gives the popup one frame to come to rest before its button is tapped.
  game_.RunFrame(kMoment);
  game_.TapWidget("UIFeedback/button_close");
}

}  // namespace pomvel::game
