/*
 * Holds a value from 0 to 1, shows it through the horizontal anchors of two optional children, and
 * sets it from the pointer's place along its own rectangle.
 */
#include "engine/ui/slider.h"

namespace pomvel::ui {

void Slider::SetValue(float value) {
  value = Clamp01(value);
  if (Fill) Fill->SetAnchors({0, Fill->AnchorMin().y}, {value, Fill->AnchorMax().y});
  if (Knob) Knob->SetAnchors({value, Knob->AnchorMin().y}, {value, Knob->AnchorMax().y});
  // Comes last, so listeners find the value and both children up to date. Setting the same value
  // again emits nothing.
  if (std::exchange(value_, value) != value) Changed.Emit(value);
}

void Slider::OnDrag(const Pointer& pointer) {
  const Rect track = GetRect().LocalRect();
  if (!Interactable || track.IsEmpty()) return;
  // On a track from -100 that is 200 wide, a local x of 50 gives 0.75. Points beyond the ends are
  // clamped in SetValue.
  SetValue((GetTransform().InverseTransformPoint(Vec3(pointer.position, 0)).x - track.x) / track.width);
}

}  // namespace pomvel::ui
