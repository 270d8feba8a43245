/*
 * Two countdowns: one subtracts the frame time itself, the other works out the rest from game time
 * whenever it refreshes, so it follows changes to UntilTime.
 */
#include "game/ui/framework/ui_timer.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/app/global.h"
#include "game/model/time/game_time.h"

namespace pomvel::game {

void UITimer::OnFrame() {
  timeLeft -= Time::Delta();
  if (timeLeft < 0) {
    if (hideOnFinish) Object().SetActive(false);
    timerLabel->SetText(overText);
    return;
  }
  // Fractions are cut off: 3725.9 becomes 3725, shown as 01 : 02 : 05.
  const int s = Truncate(timeLeft);
  timerLabel->SetText(fmt::format("{} {:02} : {:02} : {:02}", timerText, s / 3600, s / 60 % 60, s % 60));
}

void UIDuration::Refresh() {
  const int s = Truncate(UntilTime - Global::Instance()->GameTime->CurrentTime);
  Text->SetText(Prefix + (s <= 0 ? NoDuration : fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60)));
}

}  // namespace pomvel::game
