#pragma once

#include "game/ui/framework/ui_root.h"

namespace pomvel::game {

/// Shows the rewarded video for as long as the service plays it. It must stay active to hear of one; `Picture` is what
/// comes and goes.
class UIHouseVideo final : public SceneBehaviour {
 public:
  Ref<UIRoot> Picture;

  /// Ends the video early, without its reward.
  void OnClickClose();

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace pomvel::game
