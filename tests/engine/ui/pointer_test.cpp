/*
 * Sends presses, drags, flicks and wheel steps at small widget trees and checks who hears them.
 * Listeners and the handler for taps on the map write into one shared list, so a single comparison
 * shows both the receivers and their order. Heard empties that list as it returns it, which makes
 * each check cover just the events since the one before.
 */
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stage.h"
#include "engine/ui/toggle.h"
#include "tests/support/widget_test.h"

namespace pomvel::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener final : public SceneBehaviour, public PressHandler, public ClickHandler {
 public:
  // Not owned. The template's setup callback must fill it before the first event, because Hear
  // dereferences it without a check.
  std::vector<std::string>* Heard = nullptr;

  void OnPointerDown(const Pointer&) override { Hear("down"); }
  void OnPointerUp(const Pointer&) override { Hear("up"); }
  void OnPointerExit(const Pointer&) override { Hear("exit"); }
  void OnPointerClick(const Pointer&) override { Hear("click"); }

 private:
  void Hear(std::string event) { Heard->push_back(Object().Name() + " " + event); }
};

class Pointers : public WidgetTest {
 protected:
  Pointers() {
    // Stands for the game world behind the interface: a tap that no widget holds back arrives here
    // as "map".
    Input::FingerTap().Connect([this](const Finger&) { heard.push_back("map"); });
  }

  Template Listening(std::string name, std::vector<Template> children = {}) {
    // The callback runs for each instance made from the template, so every copy reports to this
    // fixture's list.
    return Pad(std::move(name), std::move(children)) | Size(100, 100) |
           With<Listener>([this](Listener& listener) { listener.Heard = &heard; });
  }

  /// A window 200 high on five rows of 100.
  void ShowList() {
    std::vector<Template> rows;
    for (const char* name : {"0", "1", "2", "3", "4"}) rows.push_back(Listening(name));
    Show({Pad("view", {Box("content", rows) | With<ColumnLayout>()}) | With<Mask>() | With<ScrollView>() |
          Size(100, 200) | Anchored(anchor::kCenter)});
  }
  // Distance between the top edges of content and window: 0 at the start of the list, and 500 -
  // 200 = 300 at its end.
  float Scrolled() const { return RectOf("content").Max().y - RectOf("view").Max().y; }

  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

TEST_F(Pointers, ATapGoesUpFromTheTopmostWidgetAndNeverReachesTheMap) {
  // Later siblings lie on top, so "above" covers "below". The icon has no listener of its own and
  // its tap climbs to the parent, while "mute" has none above it either and still keeps the tap
  // from the map.
  Show({Listening("below"), Listening("above", {Pad("icon") | Size(10, 10)}), Pad("mute") | Size(9, 9) | Anchored({})});
  Tap("icon");
  EXPECT_THAT(Heard(), ElementsAre("above down", "above up", "above click"));
  Tap("mute");
  EXPECT_THAT(Heard(), IsEmpty());
  Tap({500, 900});
  EXPECT_THAT(Heard(), ElementsAre("map"));
}

TEST_F(Pointers, ADragIsNoClickEvenWhenItComesBack) {
  Show({Listening("button")});
  Press(CenterOf("button"));
  Move({10, 10});
  Move(CenterOf("button"));
  Release();
  // Leaving the button sends the exit and rules out the click for good; coming back does not
  // restore it. The up still arrives, so a handler can rely on it to end what the down began.
  EXPECT_THAT(Heard(), ElementsAre("button down", "button exit", "button up"));
}

TEST_F(Pointers, AWidgetThatGoesAwayUnderAPressHearsNoMore) {
  Show({Listening("parent", {Listening("button")})});
  Press(CenterOf("button"));
  Widget("button").Destroy();
  Frame();
  Release();
  // The parent listens too but gets nothing: the rest of a press is not handed on when its widget
  // is destroyed.
  EXPECT_THAT(Heard(), ElementsAre("button down"));
}

TEST_F(Pointers, AGroupDecidesForAllBelowIt) {
  Show({Box("group", {Listening("button")}) | With<Group>()});
  Group& group = Part<Group>("group");
  group.Interactable = false;
  Tap("button");
  // A group that is not interactable silences the button yet still blocks the map. Only clearing
  // BlocksTaps lets the tap through.
  EXPECT_THAT(Heard(), IsEmpty());
  group.BlocksTaps = false;
  Tap("button");
  EXPECT_THAT(Heard(), ElementsAre("map"));

  group.Interactable = group.BlocksTaps = group.LetsDragsThrough = true;
  Press(CenterOf("button"));
  // With LetsDragsThrough the finger is claimed for its tap alone, which leaves a drag free for
  // others.
  EXPECT_EQ(Input::Fingers().front().ClaimedByUI, Claim::kTap);
}

TEST_F(Pointers, OnlyWhatATapWouldWorkIsTappable) {
  const auto button = [](std::string name, float x) {
    return Pad(name) | With<Button>() | Size(50, 50) | Anchored(anchor::kLeft, {x, 0});
  };
  // Each button but the first fails for one reason: a later sibling covers it, it is switched off,
  // or it lies left of the canvas.
  Show({button("free", 0), button("covered", 100), button("off", 200), button("outside", -100),
        Pad("cover") | Size(50, 50) | Anchored(anchor::kLeft, {100, 0})});
  Part<Button>("off").Interactable = false;

  const Stage& stage = Stage::Current();
  stage.Visit([&](const ShownWidget& widget) {
    if (stage.IsTappable(widget)) heard.push_back(widget.rect->Object().Name());
  });
  EXPECT_THAT(Heard(), ElementsAre("free"));
}

TEST_F(Pointers, AListFollowsADragFromOneOfItsButtonsAndHidesWhatIsOutside) {
  ShowList();
  Tap("3");
  // Row 3 is below the 200 high window, so the mask takes it out of reach and the tap lands on the
  // map.
  EXPECT_THAT(Heard(), ElementsAre("map"));

  Press(CenterOf("1"));
  Move(CenterOf("1") + Vec2(0, 120));
  // Holding still before the release lets the drag speed die away, so the list stays at exactly
  // 120 instead of gliding on.
  Wait(0.5);
  Release();
  Wait(0.5);
  EXPECT_EQ(Scrolled(), 120);
  EXPECT_THAT(Heard(), ElementsAre("1 down", "1 exit", "1 up"));
  // The position counts from the bottom: 1 - 120 / 300 = 0.6.
  EXPECT_NEAR(Part<ScrollView>("view").NormalizedPosition().y, 0.6, 1e-4);
}

TEST_F(Pointers, AListGlidesOnAfterAFlickAndStopsAtItsEnds) {
  ShowList();
  const Vec2 start = CenterOf("1");
  Press(start);
  for (int step = 1; step <= 5; ++step) Move(start + Vec2(0, 20 * step));
  Release();
  Wait(2);
  // The finger moved just 100; the glide covers the rest and stops at the end, 300.
  EXPECT_EQ(Scrolled(), 300);

  Wheel(start, 1);
  EXPECT_EQ(Scrolled(), 240);
  // The list uses up the wheel step, so nothing else in the frame can act on it as well.
  EXPECT_EQ(Input::WheelSteps(), 0);
  for (const char* row : {"0", "1"}) Widget(row).SetActive(false);
  Frame();
  // Three rows leave 300 - 200 = 100 to scroll, so the old offset of 240 is pulled back to the new
  // end.
  EXPECT_EQ(Scrolled(), 100);
}

TEST_F(Pointers, TogglesAndSlidersReportTheirChanges) {
  Show({Pad("toggle", {Box("mark")}) | Size(50, 50) | Anchored(anchor::kTop) |
            With<Toggle>([](Toggle& toggle) { toggle.Mark = toggle.Object().Child(0); }),
        Pad("slider", {Box("knob")}) | Size(200, 50) | Anchored(anchor::kBottomLeft) |
            With<Slider>([](Slider& slider) { slider.Knob = RectTransform::Of(slider.Object().Child(0)); })});
  // Both signals share one list of floats, with the toggle's true stored as 1.
  std::vector<float> changes;
  Part<Toggle>("toggle").Changed.Connect([&](bool isOn) { changes.push_back(isOn); });
  Part<Slider>("slider").Changed.Connect([&](float value) { changes.push_back(value); });

  EXPECT_FALSE(Widget("mark").IsActive());
  Tap("toggle");
  EXPECT_TRUE(Widget("mark").IsActive());
  Press({50, 25});
  EXPECT_EQ(CenterOf("knob").x, 50);
  Move({400, 300});
  // Pressing at 50 of 200 gives 0.25. The move ends far outside the slider, which keeps following
  // the finger and clamps to 1.
  EXPECT_THAT(changes, ElementsAre(1, 0.25, 1));
}

using Animators = WidgetTest;

TEST_F(Animators, PlayAClipWhileItsFlagIsSetAndEndOnItsLastPose) {
  const Clip clip{[](RectTransform& widget, float seconds) { widget.Nudge.x = seconds; }, 0.255f, "go"};
  Show({Box("widget") | With<Animator>([&](Animator& animator) { animator.Add(clip); })});
  // A reference, so each check reads the live value.
  const float& posed = Part<RectTransform>("widget").Nudge.x;
  EXPECT_EQ(posed, 0);
  Part<Animator>("widget").SetFlag("go", true);
  Wait(1);
  // The last pose is taken at exactly the clip's duration, not at the time of whichever frame ran
  // past it.
  EXPECT_EQ(posed, clip.duration);
  Part<Animator>("widget").SetFlag("go", false);
  // Clearing the flag restores the unposed value at once, with no frame in between.
  EXPECT_EQ(posed, 0);
}

}  // namespace
}  // namespace pomvel::ui
