#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace pomvel::game {

/// On the first level, a tap on a message takes the camera to the place that its picture and its words are about.
class UITutorialPushMessageClick final : public SceneBehaviour {
 public:
  Ref<ui::Button> B_PushButton;
  /// Carries the message's label.
  Ref<SceneObject> TM_Field;
  Ref<ui::Image> I_Thumbnail;
  /// Where the latest tap leads.
  Vec2 TargetPosition{0};

  void Open(Ref<SceneObject> /*unused*/, const ui::Image& thumbnail);
  /// Whether the message is about the next era, and the camera therefore on its way there.
  bool MoveToEra();

  void OnStart() override;

 private:
  bool Mentions(std::string_view words) const;
  void MoveTo(Vec2 target);
  /// A later call redirects the moves that are still to come.
  Routine Moverepeat(Vec2 target, float zoom, float speed);
};

}  // namespace pomvel::game
