/*
 * Runs the main loop against one object that plays both host and game, and compares the story it
 * noted. Each TakeEvents() spends one turn of the script: it moves the clock on by the turn's
 * seconds and hands over its events. What the loop then calls for goes into the story in that
 * order.
 */
#include "engine/host/main_loop.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>

#include "engine/scene/engine.h"

namespace pomvel {
namespace {

using testing::ElementsAre;

/// A host that follows a script and closes at its end, and a game that notes what it is told.
class Rehearsal final : Host, HostedGame {
 public:
  struct Turn {
    double seconds;
    std::vector<HostEvent> events;
  };

  static std::vector<std::string> Of(std::deque<Turn> script) {
    Engine engine;
    Rehearsal rehearsal;
    rehearsal.script_ = std::move(script);
    // Without a closing turn the loop would ask an empty script for more, and at(0) would throw.
    rehearsal.script_.push_back({0, {CloseEvent{}}});
    RunMainLoop(rehearsal, rehearsal);
    return rehearsal.story_;
  }

 private:
  std::vector<HostEvent> TakeEvents(double longestWait) override {
    if (longestWait > 0) story_.push_back("sleep");
    const Turn turn = script_.at(0);
    script_.pop_front();
    now_ += turn.seconds;
    return turn.events;
  }
  // Joins the entry before it, so a frame that was run but not shown stands out.
  void ShowFrame() override { story_.back() += " shown"; }
  double Now() const override { return now_; }

  void RunFrame(double duration) override { story_.push_back(fmt::format("{:.2f}", duration)); }
  void Doze() override { story_.push_back("doze"); }
  void SetFocus(bool hasFocus) override {
    Engine::Current().SetFocus(hasFocus);
    story_.push_back(hasFocus ? "focus" : "blur");
  }

  std::deque<Turn> script_;
  std::vector<std::string> story_;
  double now_ = 0;
};

TEST(MainLoop, ClampsLongFramesAndLosesFocusBeforeItEnds) {
  // The frame of 4 seconds is cut to 0.33. Focus was there from the start, so the first event adds
  // no "focus".
  EXPECT_THAT(Rehearsal::Of({{0.02, {FocusEvent{true}}}, {4, {}}}), ElementsAre("0.02 shown", "0.33 shown", "blur"));
}

TEST(MainLoop, SleepsWithoutFocusAndDrawsOnlyWhatIsNew) {
  // The second loss of focus adds no "blur", and the key press brings only a doze. The redraw and
  // the returning focus each draw a frame of 0.00, so the time spent away is not made up for; the
  // last turn counts in full again.
  EXPECT_THAT(Rehearsal::Of({{0.02, {FocusEvent{false}}},
                             {1, {FocusEvent{false}, KeyEvent{KeyCode::A, true}}},
                             {1, {RedrawEvent{}}},
                             {0.7, {FocusEvent{true}}},
                             {0.02, {}}}),
              ElementsAre("blur", "0.00 shown", "sleep", "doze", "sleep", "0.00 shown", "sleep", "focus", "0.00 shown",
                          "0.02 shown", "blur"));
}

}  // namespace
}  // namespace pomvel
