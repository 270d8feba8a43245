#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

class IBoosters;

/// The boosters and the time warp.
class UIBoosters final : public SceneBehaviour {
 public:
  Ref<IBoosters> WatchedBoosters;

  /// The time warp that a video has paid for.
  void DoTimeWarp();
  void UpdateUIButtonBoosters() {}
};

}  // namespace pomvel::game
