#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

class Area;
class Node;
class Transport;

namespace PomvelDebugger {

/// The developer's panel: settings that bend the rules of areas, and actions on the loaded level.
class Debugger final : public SceneBehaviour {
 public:
  /// Empty in a scene without a panel.
  static Ref<Debugger> Instance() { return instance_; }
  /// The panel while its `activate` is on, else nothing.
  static Ref<Debugger> Override() { return instance_ && instance_->activate ? instance_ : nullptr; }

  /// Areas unlock for free, and use the two values below in place of their own era and year.
  bool activate = false;
  int SetCurrentEraLevel = 2;
  int UnlockYearRequirements = 0;
  /// Switches the whole log on or off as the panel is created.
  bool isLogEnable = true;
  int trainLevelAdd = 100;

  /// What the last action found.
  std::vector<Ref<Transport>> trains;
  std::vector<Ref<Node>> nodes;
  std::vector<Ref<Area>> areas;

  Ref<SceneObject> CanvasDebugger;

  /// Tries every area, node and line. Each still follows its own rules and takes its price.
  void UnlockAllLocked();
  void UnhideAllHidden();
  // These act on what is unlocked, for free and without any event.
  void UpgradeAllTrains();
  void ResetAllTrains();
  void AllStore();
  void AllSell();

  void OnCreate() override;
  void OnStart() override;

 private:
  void FindBuildings();

  static inline Ref<Debugger> instance_;
};

}  // namespace PomvelDebugger
}  // namespace pomvel::game
