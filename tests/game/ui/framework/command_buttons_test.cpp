/*
 * Presses, holds and taps a command button inside a popup and compares what the popup heard. The
 * button sends its command up to the popup's Receiver, which logs commands and plain clicks in one
 * list, so a test sees both their order and whether the button let the click through. Timing is
 * driven by Wait, and Heard empties the log each time it is read.
 */
#include "game/app/global.h"
#include "game/ui/framework/ui_close_on_click.h"
#include "game/ui/framework/ui_event_on_click.h"
#include "tests/support/widget_test.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Receiver final : public SceneBehaviour, public UIEvent, public ui::ClickHandler {
 public:
  std::vector<std::string> Heard;

  void OnUIEvent(std::string_view command, bool firstRun) override {
    // A command that arrives with firstRun false is a repeat of a running hold and is logged with
    // " again", as in "up again".
    Heard.push_back(std::string(command) + (firstRun ? "" : " again"));
  }
  void OnPointerClick(const ui::Pointer&) override { Heard.push_back("click"); }
};

class CommandButtons : public WidgetTest {
 protected:
  static Template Button(std::string command, bool repeats = false) {
    return Pad("button") | ui::Size(100, 100) | With<UIEventOnClick>([=](UIEventOnClick& button) {
             button.Command = command;
             button.powerClick = repeats;
           });
  }

  void ShowInPopup(Template button) { Show({ui::Box("popup", {std::move(button)}) | With<Receiver>()}); }
  // The exchange leaves an empty log behind, so each call returns just what came since the one
  // before.
  std::vector<std::string> Heard() { return std::exchange(Part<Receiver>("popup").Heard, {}); }
  void Hold(double seconds) {
    Press(CenterOf("button"));
    Wait(seconds);
    Release();
  }

  Global& global = SceneObject::Create().Add<Global>();
};

TEST_F(CommandButtons, OnlyACommandThatIsTakenUsesUpTheInput) {
  // The button carries a Receiver of its own as well, and the popup must still hear the command.
  // As the button does not repeat, two seconds of holding yield one "buy".
  ShowInPopup(Button("buy") | With<Receiver>());
  Hold(2);
  EXPECT_THAT(Heard(), ElementsAre("buy"));
  EXPECT_TRUE(global.IsInputUsed());

  Part<UIEventOnClick>("button").SetInteractable(false);
  Tap("button");
  EXPECT_FALSE(global.IsInputUsed());

  Part<UIEventOnClick>("button").SetInteractable(true);
  // With the popup's Receiver off nobody takes the command, so the tap must leave the input unused
  // although the button itself is usable.
  Part<Receiver>("popup").SetEnabled(false);
  Tap("button");
  EXPECT_FALSE(global.IsInputUsed());
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(CommandButtons, AHoldRepeatsFasterAndFasterInsteadOfTheTap) {
  ShowInPopup(Button("up", true));
  Wait(0.2);
  // 0.95 seconds are enough for the first command and one repeat, and the release adds no third.
  // The 0.5 seconds below are too short for a repeat and count as a tap.
  Hold(0.95);
  EXPECT_THAT(Heard(), ElementsAre("up", "up again"));
  Hold(0.5);
  EXPECT_THAT(Heard(), ElementsAre("up"));

  Press(CenterOf("button"));
  Wait(4.5);
  // Discards what the first 4.5 seconds brought. By then the repeats have sped up to one a frame,
  // so the next ten frames give ten.
  Heard();
  Wait(10 * kFrame);
  EXPECT_EQ(Heard().size(), 10u);
  // Leaves the button with the pointer still down, which has to end the repeats.
  Move({1, 1});
  Wait(1);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(CommandButtons, AQuickTapJustAfterAppearingLeavesTheHoldWorking) {
  ShowInPopup(Button("up", true));
  Tap("button");
  Wait(0.2);
  Hold(0.95);
  EXPECT_THAT(Heard(), ElementsAre("up", "up", "up again"));
}

TEST_F(CommandButtons, AHoldCutShortByClosingSwallowsNoLaterTap) {
  ShowInPopup(Button("up", true));
  Wait(0.2);
  Press(CenterOf("button"));
  Wait(0.85);
  // The hold has already sent its first "up", so its release would not count as a tap. Closing the
  // popup must clear that state, or the tap after reopening would be lost and one "up" would be
  // missing.
  Widget("popup").SetActive(false);
  Release();
  Widget("popup").SetActive(true);
  Tap("button");
  EXPECT_THAT(Heard(), ElementsAre("up", "up"));
}

TEST_F(CommandButtons, InteractableMayBeWrittenBeforeTheStart) {
  ShowInPopup(Button("buy") | Set<ui::Image>([](ui::Image& image) { image.Tint = colors::kRed; }) |
              Set<UIEventOnClick>([](UIEventOnClick& button) { button.SetInteractable(false); }));
  EXPECT_EQ(Part<ui::Image>("button").Tint, colors::kGrey);
  Part<UIEventOnClick>("button").SetInteractable(true);
  EXPECT_EQ(Part<ui::Image>("button").Tint, colors::kRed);
}

TEST_F(CommandButtons, AShadowedCloseButtonIsDeafEachTimeItAppears) {
  ShowInPopup(Button("close") | With<CloseShadow>());
  for (int showing = 0; showing < 2; ++showing) {
    // The first tap falls about 0.35 seconds after the popup appears and reaches the popup as a
    // click; the one 0.1 seconds later works the button. The second round shows that reappearing
    // starts the deaf time afresh.
    Wait(0.35);
    Tap("button");
    EXPECT_THAT(Heard(), ElementsAre("click")) << "the tap passes the button by";
    Wait(0.1);
    Tap("button");
    EXPECT_THAT(Heard(), ElementsAre("close"));
    Widget("popup").SetActive(false);
    Widget("popup").SetActive(true);
  }
}

TEST_F(CommandButtons, AClickCanBubbleOnPastItsButton) {
  ShowInPopup(Button("buy") | With<UIBubbleUpClick>());
  Tap("button");
  EXPECT_THAT(Heard(), ElementsAre("buy", "click"));
}

}  // namespace
}  // namespace pomvel::game
