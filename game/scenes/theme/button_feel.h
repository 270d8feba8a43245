#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace pomvel {
class Sprite;
}

namespace pomvel::game {

/// How a button answers the finger: it dips while pressed, clicks, and goes grey while its `Button` or its
/// `UIEventOnClick` is not interactable.
class ButtonFeel final : public ui::Element, public ui::PressHandler, public ui::ClickHandler {
 public:
  /// Stands in for the sprite of the button's own image. Without it the look does not change.
  Ref<Sprite> UnusableSkin;

  void OnDisable() override { Dip(false); }
  void OnLateFrame() override;
  void OnPointerDown(const ui::Pointer&) override;
  void OnPointerUp(const ui::Pointer&) override { Dip(false); }
  void OnPointerExit(const ui::Pointer&) override { Dip(false); }
  void OnPointerClick(const ui::Pointer&) override;

 private:
  bool IsUsable() const;
  void Dip(bool isDown);

  /// Judged before the click's own action can change it.
  bool wasUsable_ = true;
};

}  // namespace pomvel::game
