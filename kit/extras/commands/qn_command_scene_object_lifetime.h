#pragma once

#include "engine/scene/scene_object.h"
#include "kit/extras/commands/qn_command_base.h"

namespace pomvel {

/// Executes for as long as a scene object exists; cancelling destroys the object. It records its success only when it
/// is stepped after the object has gone.
class QNCommandSceneObjectLifetime final : public QNCommandBase {
 public:
  explicit QNCommandSceneObjectLifetime(Ref<SceneObject> linkedSceneObject) : linkedSceneObject(linkedSceneObject) {}

  void Execute() override { isExecuting = true; }

  void Cancel() override {
    if (!linkedSceneObject) return;
    linkedSceneObject->Destroy();
    linkedSceneObject = nullptr;
    Fail();
  }

  void Step() override {
    if (isExecuting && !linkedSceneObject) Succeed();
  }

  bool IsExecuting() override { return isExecuting && linkedSceneObject; }

 private:
  Ref<SceneObject> linkedSceneObject;
};

}  // namespace pomvel
