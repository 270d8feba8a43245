/*
 * Exercises the system services through TestServices, whose clock, opened links and shown
 * notifications are plain members that a test sets or reads. Time moves only when a test assigns
 * `now` or calls `Advance`, which also polls the services, so due notifications appear during that
 * call. The desktop notifier and the locale lookup are steered through environment variables
 * instead, which go back to their old state at the end of a scope.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/scope_exit.h"
#include "services/system/application.h"
#include "services/system/desktop.h"
#include "services/system/digests.h"
#include "services/system/links.h"
#include "services/system/notifications.h"
#include "services/system/wall_clock.h"
#include "tests/support/test_services.h"

namespace pomvel {
namespace {

using testing::ElementsAre;
using testing::Field;

/// Sets an environment variable while the result lives.
auto WithVariable(const char* name, const std::string& value) {
  const char* found = std::getenv(name);
  // Copied before the change, because `setenv` may invalidate what `getenv` returned. A variable
  // that was unset is unset again, not left empty.
  const auto before = found ? std::optional<std::string>(found) : std::nullopt;
  setenv(name, value.c_str(), 1);
  return ScopeExit([name, before] { before ? setenv(name, before->c_str(), 1) : unsetenv(name); });
}

TEST(WallClock, GoesPast2038AndCanBeHeld) {
  TestServices services;
  WallClock& clock = WallClock::Get();
  // The sum is 4'105'944'000.9, of which whole seconds keep 4'105'944'000. It falls on 10
  // February, far enough inside the month for any time zone.
  services.now = 4'102'488'000.9 + 40 * 86400;  // Noon, UTC, on the 41st day of 2100.
  EXPECT_EQ(clock.UnixSeconds(), 4'105'944'000);
  const LocalTime local = clock.Local();
  EXPECT_EQ(local.year * 100 + local.month, 2100'02);
  EXPECT_EQ(local.dayOfYear, 31 + local.day);
  {
    const auto held = clock.HoldAt(5);
    EXPECT_EQ(clock.UnixSeconds(), 5);
  }
  EXPECT_EQ(clock.Now(), services.now);
}

TEST(Notifications, EachShowsOnceWhenDueUnlessCancelled) {
  TestServices services;
  for (int delay : {30, 10, 20}) Notifications::Get().Schedule(delay, {std::to_string(delay)});
  services.Advance(9);
  EXPECT_THAT(services.shownNotifications, testing::IsEmpty());
  // At 20 seconds both 10 and 20 are due in one poll. The poll at 21 must not repeat them, and 30
  // is cancelled before its time.
  services.Advance(11);
  services.Advance(1);
  Notifications::Get().CancelAll();
  services.Advance(100);
  EXPECT_THAT(services.shownNotifications,
              ElementsAre(Field(&Notification::title, "10"), Field(&Notification::title, "20")));
}

TEST(Notifications, ReachTheDesktopAsPlainArguments) {
  const TestServices services;
  const std::filesystem::path program = services.content.Path() / "notify-send";
  const std::filesystem::path output = services.content.Path() / "notify-send.out";
  // Drops the first argument and ends each other one with `|`, so the expected text shows where
  // arguments were split and that nothing was expanded.
  services.content.Write(program, "#!/bin/sh\nshift; printf '%s|' \"$@\" > \"$0.out\"\n");
  permissions(program, std::filesystem::perms::owner_all);
  const auto path = WithVariable("PATH", services.content.Path());

  NotifyOnDesktop({"--help", "$(echo hi); 'x'"});
  // Waits up to about ten seconds, as the script may still be running when the call returns.
  for (int i = 0; i < 1000 && FileStamp::Of(output).size == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ReadFile(output), "--|--help|$(echo hi); 'x'|");
}

TEST(Links, AreOpenedAndJournalled) {
  const TestServices services;
  Links::Get().Open("mailto:a@b");
  EXPECT_THAT(services.openedLinks, ElementsAre("mailto:a@b"));
  EXPECT_THAT(services.Events(), ElementsAre(R"("service":"links","name":"open","params":{"url":"mailto:a@b"})"));
}

TEST(Application, TakesTheLanguageFromTheLocale) {
  const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8", "de"}, {"fr", "fr"}, {"C.UTF-8", "en"}};
  for (const auto& [locale, language] : cases) {
    const auto variable = WithVariable("LC_ALL", locale);
    EXPECT_EQ(Application::SystemLanguage(), language);
  }
}

TEST(Digests, MatchThePublishedVectors) {
  EXPECT_EQ(Sha512("abc"),
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
            "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
  // The message comes first, the key second.
  EXPECT_EQ(HmacSha1("Hi There", std::vector<std::uint8_t>(20, 0x0B)), "b617318655057264e28bc0b6fb378c8ef146be00");
  EXPECT_EQ(HmacSha1("", {}), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

}  // namespace
}  // namespace pomvel
