#pragma once

#include "engine/scene/template.h"
#include "kit/core/qn_singleton.h"

namespace pomvel::game {

/// The layer of the canvas that holds the badges and floating numbers, all of which come from the recycler.
class UIInWorld final : public QNSingletonManuallyCreated<UIInWorld> {
 public:
  /// The template must have a `UIFollowObject`.
  SceneObject& Spawn(Ref<SceneObject> followThisObject, const Template& source);
  void Despawn(SceneObject& widget);
};

}  // namespace pomvel::game
