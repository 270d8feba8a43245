/*
 * Plays with random inputs of weighted kinds, and searches for a way out of wherever they have
 * led. Act picks a kind and calls the method that makes it, which draws its target and passes it
 * to the harness. The dice belong to the caller and are shared, so the number and order of the
 * draws decide what a seed replays. A press may outlast its Act, which is why FindAWayOn starts by
 * letting go.
 */
#include "tests/torture/monkey.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/stage.h"
#include "tests/game/play/sight.h"
#include "tools/driver/game_state.h"

namespace pomvel::game::torture {
namespace {

/// The longest that the window lets a frame be.
constexpr double kLongestFrame = 1.0 / 3;
/// Enough to save up for the tutorial's dearest building from nothing.
constexpr int kMostTriesForAWayOn = 3000;

bool IsOnTheBareMap(const std::vector<WidgetView>& buttons) {
  return sight::IsPlaying() && std::ranges::count(buttons, "button_map", &WidgetView::name) > 0;
}

}  // namespace

std::string_view Monkey::Act() {
  struct Input {
    std::string_view kind;
    void (Monkey::*make)();
    int perThousand;
    bool isFromOutside = false;
  };
  static constexpr Input kInputs[] = {
      {"taps on widgets", &Monkey::TapWidget, 573},
      {"taps on buildings", &Monkey::TapBuilding, 120},
      {"taps anywhere", &Monkey::TapAnywhere, 100},
      {"drags", &Monkey::Drag, 50},
      {"holds", &Monkey::Hold, 30},
      {"presses left down", &Monkey::PressAndStay, 20},
      {"turns of the wheel", &Monkey::TurnWheel, 30},
      {"waits", &Monkey::Wait, 50},
      {"focus changes", &Monkey::LookAway, 15, true},
      {"clock jumps", &Monkey::MoveClock, 10, true},
      {"resizes", &Monkey::Resize, 1, true},
      {"restarts", &Monkey::Restart, 1, true},
  };

  // The shares add up to 1000, so each roll ends in some row. A roll of 700 drops to 127 after the
  // first row, to 7 after the second and below zero at the third: a tap anywhere.
  int roll = dice_.Roll(0, 999);
  for (const Input& input : kInputs) {
    if ((roll -= input.perThousand) >= 0) continue;
    if (input.isFromOutside && habits_ == Habits::kStaysInTheGame) break;
    (this->*input.make)();
    return input.kind;
  }
  // Reached when the roll fell on an input from outside that the habits rule out, 27 rolls in
  // 1000. It rolls again, so that a call still makes one input.
  return Act();
}

bool Monkey::FindAWayOn() {
  game_.Release();
  std::optional<std::string> firstStep;
  for (int tries = 0; tries < kMostTriesForAWayOn; ++tries) {
    game_.RunFrame(kLongestFrame);
    const GameState::Lesson lesson = ReadGameState().tutorial;
    // The tutorial may show its first step only during the search, so the first one seen is what
    // later steps are compared with.
    if (!firstStep) firstStep = lesson.step;
    if (lesson.step && lesson.step != firstStep) return true;

    std::vector<WidgetView> buttons = ListWidgets();
    std::erase_if(buttons, [](const WidgetView& widget) { return !widget.tappable; });
    if (!lesson.step && IsOnTheBareMap(buttons)) return true;

    const auto close = std::ranges::find(buttons, "close", &WidgetView::command);
    // Three times in four the arrow is followed. Otherwise a random button is tapped, or half the
    // time one that closes a screen, so an arrow that leads nowhere can't hold up the search.
    if (const auto target = sight::TutorialTarget(); target && !dice_.OneIn(4)) {
      game_.Tap(target->Center());
    } else if (!buttons.empty()) {
      game_.Tap((close != buttons.end() && dice_.OneIn(2) ? *close : dice_.Pick(buttons)).rect.Center());
    }
  }
  return false;
}

void Monkey::TapWidget() {
  const Vec2 button = AnyButton();
  // All the taps go to the same point, even if the first has changed what lies there.
  for (int taps = dice_.OneIn(8) ? dice_.Roll(2, 4) : 1; taps > 0; --taps) game_.Tap(button);
  // Some screens are tapped while they still slide in, others once they have come to rest.
  if (dice_.OneIn(2)) game_.RunFrame(kLongestFrame);
}

void Monkey::TapBuilding() {
  const auto buildings = sight::Uncovered<UpgradeAndLockable>();
  if (buildings.empty()) return TapAnywhere();
  // Without any clouds left to find this is null as well, and a building is tapped after all.
  const Ref<Area> clouds = dice_.OneIn(10) ? sight::NextClouds() : nullptr;
  const Vec2 world = clouds ? sight::MiddleOf(*clouds) : sight::MiddleOf(*dice_.Pick(buildings));
  game_.Look(world);
  game_.TapWorld(world);
}

void Monkey::Drag() {
  game_.Press(dice_.OneIn(2) ? AnyButton() : AnyPoint());
  for (int moves = dice_.Roll(1, 5); moves > 0; --moves) game_.Move(AnyPoint());
  game_.Release();
}

void Monkey::Hold() {
  PressAndStay();
  Wait();
  game_.Release();
}

void Monkey::TurnWheel() {
  const Vec2 point = AnyPoint();
  game_.Wheel(point, static_cast<float>(dice_.Between(-8, 8)));
}

void Monkey::Wait() { game_.Wait(dice_.Magnitude(0.1, 8), kLongestFrame); }

void Monkey::LookAway() {
  game_.SetFocus(false);
  // The absence falls between losing and regaining focus, whereas MoveClock lets the time jump
  // without touching the focus.
  if (dice_.OneIn(2)) game_.Skip(AnyAbsence());
  game_.SetFocus(true);
}

void Monkey::MoveClock() {
  game_.Skip(AnyAbsence());
  game_.RunFrame();
}

void Monkey::Restart() {
  if (dice_.OneIn(2)) game_.Abandon();
  game_.Restart(AnyAbsence());
  game_.RunFrame();
}

void Monkey::Resize() {
  static constexpr std::pair<int, int> kSizes[] = {{540, 960}, {360, 640}, {1920, 1080}, {400, 1200}};
  const auto [width, height] = dice_.Pick(kSizes);
  Screen::SetSize(width, height);
  game_.RunFrame();
}

// Braces fix the order of the two draws, x before y; parentheses would leave it open, and a seed
// could then replay differently elsewhere.
Vec2 Monkey::AnyPoint() { return Vec2{dice_.Between(0, 1), dice_.Between(0, 1)} * Screen::Size(); }

// `ListWidgets` would do, but it casts a ray at every button, and this runs a million times.
Vec2 Monkey::AnyButton() {
  const ui::Stage& stage = ui::Stage::Current();
  std::vector<ui::ShownWidget> buttons;
  stage.Visit([&](const ui::ShownWidget& widget) {
    if (widget.rect->Object().Find<ui::ClickHandler>() && !widget.VisibleRect().IsEmpty()) buttons.push_back(widget);
  });
  // Moves a random button to the back, tests it, and drops it if it can't be tapped. The testing
  // ends at the first that can.
  for (; !buttons.empty(); buttons.pop_back()) {
    std::swap(dice_.Pick(buttons), buttons.back());
    const Vec2 middle = buttons.back().VisibleRect().Center();
    // The stage counts y from the opposite edge: on a screen 960 high, a middle at 900 is tapped
    // at 60.
    if (stage.IsTappable(buttons.back())) return {middle.x, Screen::Size().y - middle.y};
  }
  return AnyPoint();
}

double Monkey::AnyAbsence() {
  // The upper bounds are about 32 years and about 28 hours.
  const double seconds = dice_.Magnitude(1, dice_.OneIn(10) ? 1e9 : 1e5);
  return dice_.OneIn(4) ? -seconds : seconds;
}

}  // namespace pomvel::game::torture
