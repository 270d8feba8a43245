#pragma once

#include "engine/scene/scene_behaviour.h"

namespace pomvel {

/// At its start, takes a `QNQueue` round its ring and logs what comes out.
class QNTest final : public SceneBehaviour {
 public:
  void OnStart() override;
};

}  // namespace pomvel
