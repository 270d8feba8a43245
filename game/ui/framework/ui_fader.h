#pragma once

#include <functional>

#include "engine/ui/group.h"

namespace pomvel::game::Map::UI {

/// Fades a group from the alpha it has when asked, over `lerpTime` seconds that begin after `delay`, then calls back.
class UIFader final : public SceneBehaviour {
 public:
  using Action = std::function<void()>;

  Ref<ui::Group> uiElement;

  void FadeIn(float lerpTime, float delay, Action callback) { FadeTo(1, lerpTime, delay, std::move(callback)); }
  void FadeOut(float lerpTime, float delay, Action callback) { FadeTo(0, lerpTime, delay, std::move(callback)); }

 private:
  void FadeTo(float end, float lerpTime, float delay, Action callback);
  static Routine FadeGroupAlpha(Ref<ui::Group> group, float start, float end, float lerpTime, float delay,
                                Action callback);
};

}  // namespace pomvel::game::Map::UI
