#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel {

/// The base of the kit's behaviours.
class QNBehaviour : public SceneBehaviour {
 public:
  /// An object holds its transform by value, so there is nothing to look up.
  Transform& CachedTransform() const { return Object().GetTransform(); }
};

}  // namespace pomvel
