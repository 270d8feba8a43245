#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"
#include "game/ui/framework/ui_event.h"
#include "game/ui/framework/ui_popup_data_source.h"

namespace pomvel::game {

/// A popup that knows nothing of its content: its source fills it every frame and takes its commands.
class UIPopup final : public SceneBehaviour, public UIEvent {
 public:
  Ref<UIRoot> Root;
  Ref<UIPopupDataSource> Source;

  /// Reports the opening under the object's name, even when the popup shows already.
  void Show(Ref<UIPopupDataSource> source);
  /// Reports nothing.
  void Hide();
  /// The number of the frame in which it was last shown.
  std::int64_t ShownInFrame() const { return shownInFrame_; }

  void OnEnable() override;
  void OnFrame() override;
  void OnUIEvent(std::string_view command, bool firstRun) override;

 private:
  std::int64_t shownInFrame_ = -1;
};

}  // namespace pomvel::game
