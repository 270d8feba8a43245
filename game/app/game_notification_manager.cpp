/*
 * Turns changes of focus into reminders. Each change starts a routine that first waits until the
 * app has left its uninitialized state, because the scheduling reads the configuration and the
 * settings screen; it then cancels everything or schedules the configured list.
 */
#include "game/app/game_notification_manager.h"

#include "game/app/app.h"
#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/ui/screens/ui_settings.h"
#include "services/storage/preferences.h"
#include "services/system/notifications.h"

namespace pomvel::game {
namespace {

constexpr Color kIconColor{0, 0.6f, 1};

// The settings screen holds the switch and its default, so that what it shows is what happens.
bool AreRemindersWanted() {
  // Without a settings screen the answer is no, and nothing is scheduled.
  const Ref<UISettings>& settings = Global::Instance()->UISettings;
  return settings && settings->GetSettingByName("notifications").StateBool();
}

void ScheduleReminders() {
  if (!AreRemindersWanted()) return;
  for (const GlobalConfig::Notification& reminder : WFConfig::Instance().Global.notifications) {
    // Title and text are translated at this point, so a pending reminder keeps the wording it was
    // scheduled with.
    Notifications::Get().Schedule(reminder.timeout,
                                  {TR::_(reminder.title), TR::_(reminder.text), kIconColor, "heart", "app_icon"});
  }
}

}  // namespace

void GameNotificationManager::Wipe() { Preferences::Get().DeleteKey("first_start"); }

// Looks once a frame, and ends without waiting when the state has already changed.
Routine GameNotificationManager::WaitForConfiguration() {
  while (App::Instance()->CurrentState() == App::State::UNINITIALIZED) co_await NextFrame{};
}

Routine GameNotificationManager::FollowFocus(bool hasFocus) {
  co_await WaitForConfiguration();
  if (hasFocus) {
    Notifications::Get().CancelAll();
  } else {
    ScheduleReminders();
  }
}

}  // namespace pomvel::game
