/*
 * Drives widgets as a user would: a test shows a canvas, posts pointer or wheel input at screen
 * points and reads the widgets back by name. Each posted event is followed by one frame, so its
 * effects can be checked as soon as the helper returns. A canvas must be shown before any widget
 * is looked up, and an exception logged along the way fails the test at its end.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "tests/support/log_capture.h"

namespace pomvel {

inline void PrintTo(const Rect& rect, std::ostream* out) { *out << rect.ToString(); }

/// An engine with one canvas, and a mouse. Points are screen pixels with y up.
class WidgetTest : public testing::Test {
 protected:
  static constexpr double kFrame = 0.01;

  /// A widget that takes taps.
  static Template Pad(std::string name, std::vector<Template> children = {}) {
    return ui::Box(std::move(name), std::move(children)) | With<ui::Image>();
  }

  /// Makes the canvas and runs a frame.
  void Show(std::vector<Template> widgets) { ShowCanvas(ui::Box("canvas", std::move(widgets)) | With<ui::Canvas>()); }
  void ShowCanvas(const Template& source) {
    canvas = source.Instantiate();
    Frame();
  }

  SceneObject& Widget(std::string_view name) const { return canvas->Descendant(name); }
  template <class T>
  T& Part(std::string_view name) const {
    return *Widget(name).Find<T>();
  }
  /// To the nearest pixel.
  Rect RectOf(std::string_view name) const {
    const Rect rect = Part<ui::RectTransform>(name).ScreenRect();
    return Rect::FromCorners(glm::round(rect.Min()), glm::round(rect.Max()));
  }
  Vec2 CenterOf(std::string_view name) const { return RectOf(name).Center(); }

  void Frame() { engine.RunFrame(kFrame); }
  void Wait(double seconds) {
    // Rounds to whole frames: 0.25 seconds makes 25, and less than half a frame makes none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Frame();
  }

  void Press(Vec2 point) { Send(PointerEvent::Kind::kDown, point); }
  void Move(Vec2 point) { Send(PointerEvent::Kind::kMove, point); }
  // Lifts where the last press or move left the mouse, so a drag ends at its final point.
  void Release() { Send(PointerEvent::Kind::kUp, mouse_); }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  void Tap(std::string_view name) { Tap(CenterOf(name)); }
  void Wheel(Vec2 point, float steps) {
    Input::Post(WheelEvent{point, steps});
    Frame();
  }

  void TearDown() override { EXPECT_THAT(log.exceptions, testing::IsEmpty()); }

  // Comes before the engine to hear what it logs while starting; the canvas comes after it, to be
  // released first.
  LogCapture log;
  Engine engine;
  Ref<SceneObject> canvas;

 private:
  void Send(PointerEvent::Kind kind, Vec2 point) {
    Input::Post(PointerEvent{kind, mouse_ = point});
    Frame();
  }

  Vec2 mouse_{0};
};

}  // namespace pomvel
