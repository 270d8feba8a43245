#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handlers.h"
#include "game/ui/framework/ui_event.h"

namespace pomvel::game {

/// Closes its object on `Command`, or on any tap when it has none, and reports that under the object's name.
class UICloseOnClick final : public SceneBehaviour, public ui::ClickHandler, public UIEvent {
 public:
  /// To destroy something that the recycler made is to give it back.
  enum class CloseType { DEACTIVATE, DESTROY };

  CloseType Type = CloseType::DEACTIVATE;
  std::string Command;

  void Close();

  void OnPointerClick(const ui::Pointer&) override;
  bool AcceptsClicks() const override { return Command.empty(); }
  void OnUIEvent(std::string_view command, bool firstRun) override;
};

/// Makes the "close" button on its object deaf for a moment after it appears, so that the second half of a double tap
/// does not close what the first half opened.
class CloseShadow final : public SceneBehaviour {
 public:
  void OnEnable() override;

 private:
  static Routine EnableInSeconds(Ref<SceneBehaviour> button);
};

}  // namespace pomvel::game
