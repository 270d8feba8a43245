#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/ui/framework/ui_event.h"

namespace pomvel::game {

class UIRoot;

/// Shows what a time warp has earned, and hands it to whoever opened it when the player collects: once at most.
class UITimeWarpCash final : public SceneBehaviour, public UIEvent {
 public:
  void Init(std::string resource, double normalAmount, std::function<void(double)> onClose);
  /// With `callback`, what has not been collected yet is paid first.
  void Hide(bool callback);
  void OnClickNormal();

  /// "close" collects.
  void OnUIEvent(std::string_view command, bool firstRun) override;

 private:
  Routine RefreshRoutine();
  void Pay();

  std::string resource;
  double normalAmount = 0;
  std::function<void(double)> onClose;
  Ref<UIRoot> uiRoot;
};

}  // namespace pomvel::game
