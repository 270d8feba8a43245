/*
 * Runs a fade as a routine that sets the group's alpha once a frame and calls back after the last
 * step.
 */
#include "game/ui/framework/ui_fader.h"

namespace pomvel::game::Map::UI {

void UIFader::FadeTo(float end, float lerpTime, float delay, Action callback) {
  // The starting alpha is read now, before any delay, not when the fade begins.
  StartRoutine(FadeGroupAlpha(uiElement, uiElement->Alpha, end, lerpTime, delay, std::move(callback)));
}

Routine UIFader::FadeGroupAlpha(Ref<ui::Group> group, float start, float end, float lerpTime, float delay,
                                Action callback) {
  if (delay > 0) co_await Seconds{delay};
  const double began = Time::Now();
  while (true) {
    // A time of zero or less jumps straight to the end value.
    const float t = lerpTime > 0 ? static_cast<float>((Time::Now() - began) / lerpTime) : 1;
    group->Alpha = std::lerp(start, end, Clamp01(t));
    if (t >= 1) break;
    co_await EndOfFrame{};
  }
  // The callback must not be empty: calling an empty `std::function` throws.
  callback();
}

}  // namespace pomvel::game::Map::UI
