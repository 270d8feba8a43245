/*
 * Fits the canvas to the screen and enters it on the current stage while it is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/ui/stage.h"

namespace pomvel::ui {

float Canvas::Scale() {
  const Vec2 ratio = Screen::Size() / kLeastSize;
  return std::min(ratio.x, ratio.y);
}

void Canvas::LayOut() {
  FitScreen();
  GetRect().LayOut();
}

void Canvas::OnEnable() {
  FitScreen();
  Stage::Current().Add(*this);
}

void Canvas::OnDisable() { Stage::Current().Remove(*this); }

// On a 1080 by 2400 screen the scale is min(2, 2.5) = 2 and the size 540 by 1200.
void Canvas::FitScreen() {
  GetTransform().SetLocalScale({Scale(), Scale(), 1});
  GetRect().SetAnchoredPosition(Screen::Size() / 2.f);
  GetRect().SetSizeDelta(Screen::Size() / Scale());
}

}  // namespace pomvel::ui
