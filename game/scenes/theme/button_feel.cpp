/*
 * Gives a button its dip, sound and unusable look. A press records whether the button is usable,
 * and the click that follows picks its sound from that record, while the skin is judged afresh
 * each late frame.
 */
#include "game/scenes/theme/button_feel.h"

#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/framework/ui_event_on_click.h"

namespace pomvel::game {
namespace {

constexpr float kDip = 3;

}  // namespace

void ButtonFeel::OnLateFrame() {
  if (UnusableSkin) Object().Find<ui::Image>()->StandIn = IsUsable() ? nullptr : UnusableSkin;
}

void ButtonFeel::OnPointerDown(const ui::Pointer&) {
  // An unusable button stays still, but its click still plays the denied sound.
  wasUsable_ = IsUsable();
  Dip(wasUsable_);
}

void ButtonFeel::OnPointerClick(const ui::Pointer&) { Audio::Play(wasUsable_ ? "sfx_tap" : "sfx_denied"); }

bool ButtonFeel::IsUsable() const {
  const Ref<ui::Button> button = Object().Find<ui::Button>();
  const Ref<UIEventOnClick> sender = Object().Find<UIEventOnClick>();
  // A missing component does not count against the button; with neither, it is usable.
  return (!button || button->Interactable) && (!sender || sender->Interactable());
}

void ButtonFeel::Dip(bool isDown) { GetRect().Nudge.y = isDown ? -kDip : 0; }

}  // namespace pomvel::game
