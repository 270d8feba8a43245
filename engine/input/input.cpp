/*
 * Turns queued input events into the state that `Input`'s static functions read. `Post` only
 * appends; when the engine begins a frame, the dispatcher clears what lasted one frame and works
 * through the queue in order. Mouse and touch share `Press`, `Move` and `Lift`, which offer a
 * press to the pointer layer and decide whether it ends as a tap. Presses also drive the `Mouse0`
 * key, so key queries cover them.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "engine/base/errors.h"
#include "engine/base/per_game.h"
#include "engine/input/pointer_layer.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace pomvel {
namespace {

/// How far a finger may stray and still tap, as a share of the screen's height.
constexpr float kTapSlack = 12.f / Screen::kDefaultHeight;

using Keys = std::bitset<EnumNames(KeyCode{}).size()>;

// The value serves as a bit number in `Keys`, which has one bit for each name, so key codes must
// stay below the number of names.
std::size_t IndexOf(KeyCode key) { return static_cast<std::size_t>(key); }

/// Turns the queue of events into a frame's state, and tells whoever listens.
class Dispatcher : Referable {
 public:
  Dispatcher() {
    Engine::Current().frameBegan.Connect(*this, [this] { BeginFrame(); });
  }

  std::deque<InputEvent> queue;
  Ref<PointerLayer> layer;
  Signal<const Finger&> fingerTap;
  std::vector<Finger> fingers;
  Vec2 mousePosition{-1};
  float wheelSteps = 0;
  Keys held;
  Keys wentDown;
  Keys wentUp;

 private:
  void BeginFrame() {
    wheelSteps = 0;
    wentDown = wentUp = {};
    for (Finger& finger : fingers) {
      // Done before the queue is read, so that however many moves a frame brings, the two
      // positions span the whole way since the frame before.
      finger.LastPosition = finger.ScreenPosition;
      finger.IsNew = false;
    }
    while (!queue.empty() && !MustWait(queue.front())) {
      const InputEvent event = queue.front();
      // Taken off before it is handled, so an event whose handling throws isn't met again in the
      // next frame.
      queue.pop_front();
      std::visit([this](const auto& kind) { Handle(kind); }, event);
    }
  }

  /// A drag ends only once a frame has seen its last move.
  bool MustWait(const InputEvent& event) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    if (!pointer || pointer->kind != PointerEvent::Kind::kUp) return false;
    const Finger* finger = Find(pointer->finger);
    // When a drag's last move and its lift arrive together, the positions differ, and the lift
    // waits with everything queued behind it. The next frame starts by making them equal, which
    // lets the lift through.
    return finger && finger->IsDrag && finger->ScreenPosition != finger->LastPosition;
  }

  void Handle(const PointerEvent& event) {
    mousePosition = event.position;
    // A second down for a held finger counts as a move, and an up for an unknown one changes only
    // the mouse position.
    Finger* finger = Find(event.finger);
    if (finger) Move(*finger, event.position);
    if (event.kind == PointerEvent::Kind::kDown && !finger) Press(event);
    if (event.kind == PointerEvent::Kind::kUp && finger) Lift(*finger);
  }

  void Handle(const WheelEvent& event) {
    mousePosition = event.position;
    bool isTaken = false;
    if (layer) Log::Guard([&] { isTaken = layer->OnWheel(event.position, event.steps); });
    if (!isTaken) wheelSteps += event.steps;
  }

  void Handle(const KeyEvent& event) {
    const std::size_t key = IndexOf(event.key);
    // Repeats stop here, so the two sets mark real changes only. A key pressed and released within
    // one frame is in both of them, though no longer held.
    if (held[key] == event.isDown) return;
    held[key] = event.isDown;
    (event.isDown ? wentDown : wentUp)[key] = true;
  }

  void Handle(BreakOffEvent) {
    while (!fingers.empty()) {
      // Marked as a drag first, so that `Lift` makes no tap of it. `Lift` also removes the finger,
      // which is what ends the loop.
      fingers.back().IsDrag = true;
      Lift(fingers.back());
    }
    wentUp |= std::exchange(held, {});
  }

  void Press(const PointerEvent& event) {
    Handle(KeyEvent{KeyCode::Mouse0, true});
    Finger& finger = fingers.emplace_back(Finger{event.finger, event.position, event.position, event.position});
    if (layer) Log::Guard([&] { finger.ClaimedByUI = layer->OnPointerDown(finger); });

    const auto isOnMap = [](const Finger& other) { return other.ClaimedByUI != Claim::kAll; };
    // Two presses that the widgets have not claimed whole make a pinch, and neither can then end
    // as a tap. A finger on a widget that claims all is not counted, so another finger can still
    // tap the map beside it.
    if (std::ranges::count_if(fingers, isOnMap) < 2) return;
    for (Finger& pinching : fingers) pinching.IsDrag |= isOnMap(pinching);
  }

  void Move(Finger& finger, Vec2 position) {
    if (std::exchange(finger.ScreenPosition, position) == position) return;
    // The mark is only ever added, so a finger that strays and returns remains a drag. The slack
    // grows with the screen: at twice the default height it is 24 pixels.
    finger.IsDrag |= glm::distance(position, finger.StartPosition) > kTapSlack * Screen::Size().y;
    if (layer && finger.ClaimedByUI != Claim::kNone) Log::Guard([&] { layer->OnPointerMove(finger); });
  }

  // Takes a copy, because callers pass an element of the very vector that it is erased from. The
  // finger is gone before the layer or the tap's listeners hear of it, so `Fingers` no longer
  // lists it then.
  void Lift(const Finger finger) {
    std::erase_if(fingers, [&](const Finger& other) { return other.Id == finger.Id; });
    if (fingers.empty()) Handle(KeyEvent{KeyCode::Mouse0, false});
    if (finger.ClaimedByUI != Claim::kNone) {
      if (layer) Log::Guard([&] { layer->OnPointerUp(finger); });
    } else if (!finger.IsDrag) {
      TapMap(finger);
    }
  }

  void TapMap(const Finger& finger) {
    fingerTap.Emit(finger);
    if (const Ref<Camera> camera = Camera::Main()) {
      Collider2D::ReportMouseDown(camera->ScreenToWorldPoint({finger.ScreenPosition, 0}));
    }
  }

  Finger* Find(std::int64_t id) {
    const auto found = std::ranges::find(fingers, id, &Finger::Id);
    return found == fingers.end() ? nullptr : &*found;
  }
};

PerGame<Dispatcher> dispatcher;

}  // namespace

bool Finger::IsOverUI() const { return Input::IsOverUI(ScreenPosition); }

void Input::Post(const InputEvent& event) { dispatcher->queue.push_back(event); }
void Input::SetPointerLayer(Ref<PointerLayer> layer) { dispatcher->layer = layer; }

Signal<const Finger&>& Input::FingerTap() { return dispatcher->fingerTap; }
// The span looks into the dispatcher's own vector, so a later press or lift can invalidate it.
// `FirstTouch` hands out a copy instead.
std::span<const Finger> Input::Fingers() { return dispatcher->fingers; }

std::optional<Finger> Input::FirstTouch() {
  const auto touch = std::ranges::find_if(dispatcher->fingers, &Finger::IsTouch);
  return touch == dispatcher->fingers.end() ? std::nullopt : std::optional(*touch);
}

Vec2 Input::MousePosition() { return dispatcher->mousePosition; }
bool Input::IsPointerOverUI() { return IsOverUI(MousePosition()); }
bool Input::IsOverUI(Vec2 screenPoint) { return dispatcher->layer && dispatcher->layer->Covers(screenPoint); }
float Input::WheelSteps() { return dispatcher->wheelSteps; }

bool Input::IsHeld(KeyCode key) { return dispatcher->held.test(IndexOf(key)); }
bool Input::WentDown(KeyCode key) { return dispatcher->wentDown.test(IndexOf(key)); }
bool Input::WentUp(KeyCode key) { return dispatcher->wentUp.test(IndexOf(key)); }
bool Input::IsAnyHeld() { return dispatcher->held.any(); }
bool Input::AnyWentDown() { return dispatcher->wentDown.any(); }

float Input::AxisRaw(std::string_view name) {
  // An arrow and its letter together still count once, and opposite directions cancel: Left with D
  // gives 1 - 1 = 0.
  const auto push = [](KeyCode arrow, KeyCode letter) { return IsHeld(arrow) || IsHeld(letter) ? 1.f : 0.f; };
  if (name == "Horizontal") return push(KeyCode::Right, KeyCode::D) - push(KeyCode::Left, KeyCode::A);
  if (name == "Vertical") return push(KeyCode::Up, KeyCode::W) - push(KeyCode::Down, KeyCode::S);
  throw ArgumentError("no input axis is called " + std::string(name));
}

}  // namespace pomvel
