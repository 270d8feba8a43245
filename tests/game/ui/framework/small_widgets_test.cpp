/*
 * Tests small widgets one at a time: timers, the version label, a speed button, a fader and a
 * scrolling list. The fixture provides a GameTime that is switched off and hands it to Global, so
 * game time stands still unless a test writes it. Real-time behaviour is stepped with Frame and
 * Wait instead. Most results are read from a widget named "label" through Shown.
 */
#include "engine/ui/label.h"
#include "game/app/global.h"
#include "game/model/time/game_time.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/scroll_view_ensure_visible.h"
#include "game/ui/framework/ui_fader.h"
#include "game/ui/framework/ui_game_speed_button.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/ui_timer.h"
#include "game/ui/framework/ui_version.h"
#include "tests/support/widget_test.h"

namespace pomvel::game {
namespace {

using Map::UI::UIFader;

class SmallWidgets : public WidgetTest {
 protected:
  SmallWidgets() {
    // A running clock would move CurrentTime on during the frames and upset the exact times below.
    clock.SetEnabled(false);
    clock.Object().Add<Global>().GameTime = clock;
  }

  const std::string& Shown() const { return Part<ui::Label>("label").Text(); }

  GameTime& clock = SceneObject::Create().Add<GameTime>();
};

TEST_F(SmallWidgets, ATimerCountsDownAndHidesWhenItIsOver) {
  Show({Box("root", {Countdown("label")}) | Root()});
  Widget("label").SetActive(true);  // It began with no time left.
  // 3725.6 seconds are 1 hour, 2 minutes and 5.6 seconds, and the fraction is dropped. Hours go on
  // past 24, so 360000.5 gives 100. The last case is shorter than a frame and is therefore over
  // when it is read.
  const std::pair<double, const char*> cases[] = {
      {3725.6, "in 01 : 02 : 05"}, {360000.5, "in 100 : 00 : 00"}, {0.5, "in 00 : 00 : 00"}, {0.001, "now"}};
  for (const auto& [seconds, text] : cases) {
    Part<UIRoot>("root").UISetTimer("label", seconds, "now", "in");
    Frame();
    EXPECT_EQ(Shown(), text);
    // The timer hides in the frame in which it runs out, so what counts is whether the time given
    // is longer than one frame.
    EXPECT_EQ(Widget("label").IsActive(), seconds > kFrame);
  }
}

TEST_F(SmallWidgets, ADurationCountsInGameTime) {
  Show({Text("label") | With<UIDuration>([](UIDuration& duration) {
          duration.Text = duration.Object().Find<ui::Label>();
          duration.Prefix = "> ";
          duration.NoDuration = "done";
          duration.UntilTime = 4000;
        })});
  // The time left is 4000 minus now: 4000 - 275 = 3725 seconds, or 1:02:05. With half a second
  // left this widget already says "done", whereas the countdown above still shows zeros at that
  // point.
  for (const auto& [now, text] :
       {std::pair(275., "> 1:02:05"), {3999, "> 0:00:01"}, {3999.5, "> done"}, {1e300, "> done"}}) {
    clock.CurrentTime = now;
    Frame();
    EXPECT_EQ(Shown(), text);
  }
}

TEST_F(SmallWidgets, TheVersionLabelShowsTheBuild) {
  Show({Text("label") | With<UIVersion>([](UIVersion& version) { version.Format = "v{0}"; })});
  EXPECT_EQ(Shown(), "v153/2020-07-10.10:58 RELEASE");
}

TEST_F(SmallWidgets, ASpeedButtonShowsAndSetsItsSpeed) {
  Show({GoButton("button", {ButtonText("label")}) | Anchored(anchor::kCenter) | Calls(&UIGameSpeedButton::OnClick) |
        With<UIGameSpeedButton>([](UIGameSpeedButton& button) { button.Speed = 2.5f; })});
  Tap("button");
  EXPECT_EQ(Shown(), "2.5");
  // The clock is disabled but can still be written, so the tap's effect is read straight from it.
  EXPECT_EQ(clock.Speed, 2.5);
}

TEST_F(SmallWidgets, AFadeWaitsThenRunsThenCallsBackOnce) {
  Show({Box("note") | With<UIFader>([](UIFader& fader) { fader.uiElement = fader.Object().Add<ui::Group>(); })});
  const float& alpha = Part<ui::Group>("note").Alpha;
  int calls = 0;
  // The fade takes 0.5 seconds and starts after 2.5. At 2.45 nothing has changed, at 2.75 it is
  // 0.25 / 0.5 = half way, and by 3.75 it has ended and made its single call.
  Part<UIFader>("note").FadeOut(0.5f, 2.5f, [&] { ++calls; });
  Wait(2.45);
  EXPECT_EQ(alpha, 1);
  Wait(0.3);
  EXPECT_NEAR(alpha, 0.5, 0.03);
  EXPECT_EQ(calls, 0);
  Wait(1);
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(calls, 1);

  // With neither duration nor delay the fade finishes inside the call: no frame passes before
  // alpha and the second callback are checked.
  Part<UIFader>("note").FadeIn(0, 0, [&] { ++calls; });
  EXPECT_EQ(alpha, 1);
  EXPECT_EQ(calls, 2);
}

TEST_F(SmallWidgets, AListCentresOnAnItemInTheFrameInWhichItOpens) {
  std::vector<Template> rows;
  for (const char* name : {"a", "b", "c", "d", "e"}) rows.push_back(Box(name) | Height(100));
  Screen::SetSize(1080, 1920);
  Show({ScrollList("list", rows) | Size(300, 200) | Anchored(anchor::kTop) | Inactive()});
  Widget("list").SetActive(true);

  auto& list = Part<ScrollViewEnsureVisible>("list");
  // No frame runs between opening the list and this call, so the list must work out its layout by
  // itself before it can scroll.
  list.CenterOnItem(Part<ui::RectTransform>("d"));
  EXPECT_EQ(CenterOf("d"), CenterOf("list"));
  // Nothing follows the last row, so it cannot reach the middle. Scrolling stops at the end, with
  // the lower edge of e on that of the list.
  list.CenterOnItem(Part<ui::RectTransform>("e"));
  EXPECT_EQ(RectOf("e").Min(), RectOf("list").Min());
}

}  // namespace
}  // namespace pomvel::game
