#pragma once

#include <string>

#include "engine/scene/scene_behaviour.h"

namespace pomvel {

/// A remark on an object, for whoever looks at the scene.
class QNNote final : public SceneBehaviour {
 public:
  std::string Text;
};

}  // namespace pomvel
