#pragma once

#include <string>
#include <vector>

#include "tests/game/play/hands.h"

namespace pomvel::game {

/// A sensible player who never watches a video, spends a gem or starts a booster, and who keeps a diary.
class Player {
 public:
  struct Milestone {
    std::string what;
    /// Real seconds since the game was first started.
    double when = 0;
  };

  explicit Player(Harness& game) : game_(game), hands_(game), start_(game.Now()) {}

  /// From the first start to the end of the tutorial.
  void Begin();
  /// Does one thing, or waits a little if there is nothing worth doing.
  void TakeTurn();
  /// Leaves the game, closing it or only its focus, and comes back that much later.
  void StayAway(double seconds, bool closesGame);

  double Elapsed() const { return game_.Now() - start_; }
  bool HasFinished() const { return hasFinished_; }
  int Purchases() const { return purchases_; }
  /// The longest stretch of play so far in which the coins were enough for nothing at all, in seconds.
  double LongestWait() const { return longestWait_; }
  const std::vector<Milestone>& Diary() const { return diary_; }
  /// Of the first diary entry that says so; infinity if none does.
  double TimeOf(const std::string& what) const;

 private:
  // Each returns whether it did anything.
  bool CollectRewards();
  bool Research();
  bool SwitchLines();
  bool MoveOn();
  bool Expand();
  bool Upgrade(double longestPayback);

  void WatchThePrices();
  void Note(const std::string& what);

  Harness& game_;
  Hands hands_;
  double start_;
  double couldLastBuyAt_ = 0;
  double longestWait_ = 0;
  int purchases_ = 0;
  bool hasFinished_ = false;
  std::vector<Milestone> diary_;
};

}  // namespace pomvel::game
