/*
 * Translates SDL events into the host's. Translate deals with quitting and window events first and
 * leaves the rest to ToInput, which turns mouse and finger positions into screen positions and
 * gives nothing for events it does not handle. Only window events change the translator's state:
 * focus and visibility are remembered separately and reported as one flag.
 */
#include "engine/host/event_translator.h"

#include <SDL.h>

#include "engine/render/screen.h"

namespace pomvel {
namespace {

using Kind = PointerEvent::Kind;

/// From shares of the window, measured from its top left.
Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Screen::Size(); }

InputEvent Touch(Kind kind, const SDL_TouchFingerEvent& touch) {
  return PointerEvent{kind, ToScreen({touch.x, touch.y}), touch.fingerId};
}

/// A touchpad's fingers are reported too, but they are not on the picture.
bool IsOnScreen(const SDL_TouchFingerEvent& touch) {
  return SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

std::optional<InputEvent> ToInput(const SDL_Event& event, Vec2 windowSize) {
  // Takes the middle of a point as a share of the window. In a window 100 high, y = 0 becomes
  // 0.005, which ToScreen flips to 0.995 of the screen's height.
  const auto mouseAt = [&](int x, int y) { return ToScreen((Vec2(x, y) + 0.5f) / windowSize); };
  switch (event.type) {
    case SDL_MOUSEMOTION: return PointerEvent{Kind::kMove, mouseAt(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL: return WheelEvent{mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
      // The right and middle buttons count as keys; only the left one acts as a pointer.
      if (event.button.button == SDL_BUTTON_RIGHT) return KeyEvent{KeyCode::Mouse1, isDown};
      if (event.button.button == SDL_BUTTON_MIDDLE) return KeyEvent{KeyCode::Mouse2, isDown};
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerEvent{isDown ? Kind::kDown : Kind::kUp, mouseAt(event.button.x, event.button.y)};
    }
    case SDL_FINGERDOWN:
      if (!IsOnScreen(event.tfinger)) return std::nullopt;
      return Touch(Kind::kDown, event.tfinger);
    case SDL_FINGERMOTION:
      if (!IsOnScreen(event.tfinger)) return std::nullopt;
      return Touch(Kind::kMove, event.tfinger);
    case SDL_FINGERUP: return Touch(Kind::kUp, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Keys are matched by SDL's name for them, so one whose name ParseEnum does not know is
      // dropped.
      const std::optional<KeyCode> key = ParseEnum<KeyCode>(SDL_GetKeyName(event.key.keysym.sym));
      if (!key) return std::nullopt;
      return KeyEvent{*key, event.type == SDL_KEYDOWN};
    }
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<HostEvent> EventTranslator::Translate(const SDL_Event& event, Vec2 windowSize) {
  if (event.type == SDL_QUIT) return CloseEvent{};
  if (event.type == SDL_WINDOWEVENT) return TranslateWindowEvent(event.window.event);
  if (const std::optional<InputEvent> input = ToInput(event, windowSize)) return *input;
  return std::nullopt;
}

std::optional<HostEvent> EventTranslator::TranslateWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return RedrawEvent{};
    case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus_ = false; break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: isShown_ = false; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: isShown_ = true; break;
    default: return std::nullopt;
  }
  // Both must hold: a focus gained while the window is hidden still gives false until it is shown.
  // The same value may be reported twice in a row.
  return FocusEvent{hasFocus_ && isShown_};
}

}  // namespace pomvel
