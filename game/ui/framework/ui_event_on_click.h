#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handlers.h"

namespace pomvel::ui {
class Image;
}

namespace pomvel::game {

/// A command button: a tap sends `Command` to the nearest `UIEvent` above it. A command that somebody took uses up the
/// frame's input.
class UIEventOnClick final : public SceneBehaviour, public ui::ClickHandler, public ui::PressHandler {
 public:
  std::string Command;
  /// Holding the button repeats the command, instead of the tap.
  bool powerClick = false;
  bool powerClickSpeedUp = true;
  /// Seconds from the press to the first repeat.
  float pointerDownWaitTime = 0.8f;
  /// For the image on the button's own object. The tint that the image has at first replaces that of the first state.
  Color nonInteractableColor = colors::kGrey;
  Color interactableColor = colors::kWhite;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const ui::Pointer&) override;
  bool AcceptsClicks() const override { return _interactable; }
  void OnPointerDown(const ui::Pointer&) override;
  void OnPointerUp(const ui::Pointer&) override;
  void OnPointerExit(const ui::Pointer&) override { EndHold(); }

 private:
  Routine DelayInSeconds();
  Routine PointerDownRoutine();
  void TakeImage();
  void Send(bool firstRun);
  void EndHold();
  void Trace(std::string_view event) const;

  bool _isparentNotNull = false;
  Ref<ui::Image> Image;
  bool _interactable = true;
  int powerKlickIterationCount = 0;
  /// The last press repeated the command, so its release is no tap.
  bool powerClicked = false;
  /// The button has been there long enough for a press to start a hold.
  bool delay = false;
  Ref<RunningRoutine> hold_;
};

/// Passes a tap on its object on to the nearest ancestor that takes taps.
class UIBubbleUpClick final : public SceneBehaviour, public ui::ClickHandler {
 public:
  void OnPointerClick(const ui::Pointer& pointer) override;
};

}  // namespace pomvel::game
