#pragma once

#include "game/model/map/transport.h"
#include "tests/support/running_game.h"

namespace pomvel::game {

using testing::ElementsAre;

/// The small level, just begun. A test fails when it leaves an error in the log.
class SmallLevel : public RunningGame {
 protected:
  using Mode = UpgradeAndLockable::NodeMode;

  SmallLevel() {
    realTime = [this] { return realSeconds_ += secondsPerLook_; };
    Play();
  }
  ~SmallLevel() override {
    EXPECT_THAT(TakeLogged("error", "exception"), ElementsAre());
    game.reset();  // While the clock that it reads still stands.
  }

  /// The lines of these levels since the last call, without the funnel's reports of progress.
  std::vector<std::string> TakeLogged(const auto*... levels) {
    std::vector<std::string> texts;
    for (const LoggedLine& logged : game->TakeLog()) {
      if (((logged.level == levels) || ...) && logged.context != "funnel") texts.push_back(logged.text);
    }
    return texts;
  }

  static Node& node(std::string_view name) { return Find<Node>(name); }
  static Transport& line(std::string_view name) { return Find<Transport>(name); }
  static LevelConfig& Level() { return SimulationObject::levelConfig(); }
  static GameTime& Clock() { return *Context().GameTime; }
  static Storage& Purse() { return *Context().MetaStorage; }
  static Storage& Produced() { return *Context().TotalProduction; }
  static double Coins() { return Stock("coin"); }

  /// Opens a building and its line for nothing.
  static Node& Unlocked(const std::string& name) {
    node(name).IsLocked = line("line_" + name).IsLocked = false;
    return node(name);
  }

  /// Eggs go to the bakery and dough to the shop; only cakes are sold.
  static void OpenTheChain() {
    Unlocked("bakery");
    Unlocked("shop");
    line("line_farm").CurrentMode = line("line_bakery").CurrentMode = Mode::STORE;
  }

  void PlayFor(double seconds) { game->Wait(seconds, 0.125); }
  static void FastForward(float seconds) { Clock().DoFastForwardFor(seconds, nullptr); }
  /// From now on a catch-up uses up its frame whenever it looks at the time.
  void SlowDownTheMachine() { secondsPerLook_ = 1; }

 private:
  double realSeconds_ = 0;
  double secondsPerLook_ = 0;
};

}  // namespace pomvel::game
