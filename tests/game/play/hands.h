#pragma once

#include <functional>
#include <string>

#include "game/model/map/area.h"
#include "game/model/map/transport.h"
#include "tools/driver/harness.h"

namespace pomvel::game {

/// Everything that the scripted player does to the game, which is to look somewhere and tap, at about a person's pace.
/// Each errand starts and ends with the bare map, and throws an `Error` when its taps don't do what they should.
class Hands {
 public:
  explicit Hands(Harness& game) : game_(game) {}

  /// Gets from the start or the end of an absence to the map: past the terms, and taking the earnings as they are.
  void Arrive();
  /// Taps where the tutorial's arrow points, or else the mentor.
  void FollowTutorial();

  void Build(Node& building);
  void Upgrade(UpgradeAndLockable& target, int times);
  void Rebuild(UpgradeAndLockable& target);
  void Store(Transport& line);
  void ClearClouds(Area& area);

  void CollectQuest();
  void CollectAchievements();
  void Research(const std::string& techId);
  /// To the newest level that is open.
  void TravelOn();

 private:
  using Outcome = std::function<bool()>;

  // Tap a building's picture, or the badge of a line or an area, and return the popup's name.
  std::string Open(UpgradeAndLockable& target);
  std::string Open(const UIPopupDataSource& source, Vec2 world, Vec2 offset);
  void Close(const std::string& screen);
  void OpenTechTree(const std::string& tab);
  /// Waits for the widget, if it has to.
  Vec2 Aim(const std::string& key);
  void Tap(const std::string& key);
  /// Tries again after sending away a rating prompt that has come in between.
  void TapUntil(Vec2 point, const Outcome& hasWorked);
  void Pause(double seconds);

  Harness& game_;
};

}  // namespace pomvel::game
