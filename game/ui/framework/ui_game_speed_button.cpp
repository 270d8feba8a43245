/*
 * A tap writes the button's speed to the game clock, while the label is filled once, at the start,
 * and does not follow later changes.
 */
#include "game/ui/framework/ui_game_speed_button.h"

#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "game/app/global.h"
#include "game/model/time/game_time.h"

namespace pomvel::game {

void UIGameSpeedButton::OnClick() { Global::Instance()->GameTime->Speed = Speed; }

void UIGameSpeedButton::OnStart() { Object().FindInChildren<ui::Label>()->SetText(ToText(Speed)); }

}  // namespace pomvel::game
