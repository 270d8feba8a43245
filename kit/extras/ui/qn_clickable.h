#pragma once

#include <string>

#include "engine/render/camera.h"

namespace pomvel {

/// Turns a press on its object's 3D collider, whatever lies in front of it, into a broadcast and then a named message.
class QNClickable final : public SceneBehaviour {
 public:
  /// Whether it is an error when no `MessageReceiver` handles the named message.
  bool requireReceiver = true;
  /// Whether the named message carries this object, as a `Ref<SceneObject>`.
  bool includeSendTarget = false;
  Ref<Camera> targetCamera;
  /// Without one, the named message goes to this object and its ancestors.
  Ref<SceneObject> receiver;
  /// For the `QNMessenger`. When it is empty there is no broadcast.
  std::string ClickMessage;
  std::string methodeNameWithoutTarget = "OnClick";
  std::string methodeNameWithTarget = "OnClickWithTarget";

  void OnFrame() override;

 private:
  void SendNamedMessage();
};

}  // namespace pomvel
