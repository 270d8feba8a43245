/*
 * Plays a game from code: starts and quits it, gives it its clock, and turns taps, drags and waits
 * into input events and frames. Presses, moves, releases and wheel turns all go through Send,
 * which runs a frame after the event, so the game has had a chance to react when the call returns.
 * Points on the screen come in counted from the top left and are flipped for the engine. A game
 * that asks to quit is ended after its frame, and calls that need a running one then throw until
 * Restart.
 */
#include "tools/driver/harness.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/guid.h"
#include "engine/input/camera_zoom.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/png.h"
#include "engine/render/screen.h"

namespace pomvel::game {
namespace {

using Kind = PointerEvent::Kind;

/// Between a screenshot's coordinates and the screen's, either way.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

/// A mouse points at the middle of its pixel.
Vec2 MouseAt(Vec2 point) { return Flipped(point + 0.5f); }

Camera& MainCamera() {
  if (!Camera::Main()) throw Error("this scene has no camera");
  return *Camera::Main();
}

std::int64_t FramesIn(double seconds, double step) {
  constexpr double kRoundingError = 1e-6;
  if (!(seconds >= 0 && step > 0)) throw ArgumentError("a wait can't be negative, and its step must be above 0");
  // A part of a step takes a whole frame: 0.25 seconds in steps of 0.1 are 3 frames. The small
  // subtraction keeps a quotient such as 5.0000000001, which is only rounding, from costing a
  // sixth.
  return Truncate<std::int64_t>(std::ceil(seconds / step - kRoundingError));
}

}  // namespace

Harness::Scratch::~Scratch() {
  // Takes the error code so that a folder that can't be removed doesn't throw out of a destructor.
  // The path is empty if the caller chose the data folder, which is then left alone.
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

Harness::Harness(GameOptions options, double now, std::function<double()> realTime)
    : options_(std::move(options)), realTime_(std::move(realTime)), clockStart_(now) {
  if (DataFolder().empty()) {
    scratch_.path = std::filesystem::temp_directory_path() / ("pomvel-" + Guid::New().ToString());
    options_.services.dataFolder = scratch_.path;
  }
  // The clock holds a pointer to this harness, so the harness must stay where it is for as long as
  // the game may ask for the time.
  options_.services.clock = [this] { return Now(); };
  Start();
}

// Ends the game while every member it may use, such as the clock and the scratch folder, still
// exists.
Harness::~Harness() { Quit(); }

void Harness::Start() {
  if (options_.size) Screen::SetSize(options_.size->x, options_.size->y);
  game_.emplace(options_, static_cast<SoundOutput&>(*this), realTime_);
}

// Takes the focus away before destroying the game, so that the game goes through losing it first.
// Does nothing if the game has already quit.
void Harness::Quit() {
  if (game_) game_->SetFocus(false);
  game_.reset();
}

void Harness::Restart(double secondsAway) {
  Quit();
  // The time away passes between the two games: the old one never sees the jump, and the new one
  // starts after it, with the same options and data folder.
  Skip(secondsAway);
  Start();
}

Game& Harness::RunningGame() {
  if (!game_) throw InvalidOperationError("the game has quit");
  return *game_;
}

void Harness::RunFrame(double duration) {
  elapsed_ += duration;
  RunningGame().RunFrame(duration);
  // The game is destroyed here, so a caller that runs several frames has to check IsRunning() in
  // between, as Wait does.
  if (Engine::Current().WantsToQuit()) Quit();
}

void Harness::Wait(double seconds, double step) {
  for (std::int64_t frames = FramesIn(seconds, step); frames > 0 && IsRunning(); --frames) RunFrame(step);
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double patience, double step) {
  // The condition is checked before the first frame and again after the last: a patience of 3
  // steps means up to 4 checks and 3 frames, and a patience of 0 means one check and no frame.
  for (std::int64_t frames = FramesIn(patience, step); !condition(); --frames) {
    if (frames == 0) return false;
    RunFrame(step);
  }
  return true;
}

void Harness::SetFocus(bool hasFocus) {
  RunningGame().SetFocus(hasFocus);
  RunFrame();
}

void Harness::Send(const InputEvent& event) {
  // Without the focus the event is dropped, but the frame still runs.
  if (Engine::Current().HasFocus()) Input::Post(event);
  RunFrame();
}

// The position is remembered because Release takes no point and lets go wherever the mouse was
// last.
void Harness::Press(Vec2 point) { Send(PointerEvent{Kind::kDown, mouse_ = MouseAt(point)}); }
void Harness::Move(Vec2 point) { Send(PointerEvent{Kind::kMove, mouse_ = MouseAt(point)}); }
void Harness::Release() { Send(PointerEvent{Kind::kUp, mouse_}); }
void Harness::Wheel(Vec2 point, float steps) { Send(WheelEvent{mouse_ = MouseAt(point), steps}); }

void Harness::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Harness::Drag(Vec2 from, Vec2 to) {
  constexpr float kSteps = 8;
  constexpr double kRest = 0.3;
  Press(from);
  // Eight moves with a frame each, so a drag over 80 pixels goes 10 pixels a frame. The mouse then
  // rests at the end before it lets go.
  for (float step = 1; step <= kSteps; ++step) Move(glm::mix(from, to, step / kSteps));
  Wait(kRest);
  Release();
}

void Harness::Look(Vec2 world, std::optional<float> size) {
  Camera& camera = MainCamera();
  camera.GetTransform().SetPosition({world, camera.GetTransform().Position().z});
  if (size) {
    camera.SetOrthographicSize(*size);
    // The zoom component keeps a size of its own, which has to agree with the one just given to
    // the camera.
    if (const Ref<CameraZoom> zoom = camera.Object().Find<CameraZoom>()) zoom->Zoom = *size;
  }
  RunFrame();
}

void Harness::TapWidget(std::string_view key) {
  const std::vector<WidgetView> all = ListWidgets();
  // Searches from the back, so the last of several matches is tapped, just as Widget returns the
  // last one.
  const auto found = std::find_if(all.rbegin(), all.rend(), [&](const WidgetView& widget) {
    return widget.tappable && (widget.Matches(key) || widget.command == key);
  });
  if (found != all.rend()) return Tap(found->rect.Center());

  std::string choice;
  for (const WidgetView& widget : all) {
    if (widget.tappable) choice += "\n  " + widget.path;
  }
  throw Error(fmt::format("no widget '{}' can be tapped; these can:{}", key, choice));
}

Vec2 Harness::PointOf(Vec2 world) const { return Flipped(MainCamera().WorldToScreenPoint({world, 0})); }

std::vector<WidgetView> Harness::FindWidgets(std::string_view key) const {
  std::vector<WidgetView> widgets = ListWidgets();
  std::erase_if(widgets, [&](const WidgetView& widget) { return !widget.Matches(key); });
  return widgets;
}

WidgetView Harness::Widget(std::string_view key) const {
  const std::vector<WidgetView> widgets = FindWidgets(key);
  if (widgets.empty()) throw Error(fmt::format("no widget '{}' is on screen", key));
  return widgets.back();
}

void Harness::Screenshot(const std::filesystem::path& file) const { SavePng(DrawFrameOffscreen(), file); }

int Harness::TimesHeard(std::string_view sound) const {
  const auto found = timesHeard_.find(sound);
  return found == timesHeard_.end() ? 0 : found->second;
}

void Harness::Hear(const LogLine& line) {
  constexpr const char* kLevels[] = {"info", "warning", "error", "exception"};
  // The level serves as an index, so the names must stay in the order of its enumerators. Text and
  // context are copied into strings of the log's own.
  log_.push_back({kLevels[static_cast<int>(line.level)], std::string(line.text), std::string(line.context)});
}

}  // namespace pomvel::game
