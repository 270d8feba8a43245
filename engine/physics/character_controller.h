#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel {

/// Moves its object as a ball that solid 3D colliders stop.
class CharacterController final : public SceneBehaviour {
 public:
  /// In world units.
  float radius = 0.5f;

  /// Goes as far along `motion` as it can. The object's `ContactListener`s hear at once of what stopped it.
  void Move(Vec3 motion);
};

}  // namespace pomvel
