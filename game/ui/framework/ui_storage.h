#pragma once

#include "engine/scene/scene_behaviour.h"

namespace pomvel::game {

class IStorage;

/// Lists what a storage holds.
class UIStorage final : public SceneBehaviour {
 public:
  void SetWatchedStorage(Ref<IStorage> storage) { watchedStorage_ = storage; }

 private:
  Ref<IStorage> watchedStorage_;
};

}  // namespace pomvel::game
