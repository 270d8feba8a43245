/*
 * Lays out, draws and hit-tests a list of canvases kept in sort order. Visit walks their trees
 * from back to front and hands a ShownWidget down by value, so a widget inherits clip, shift,
 * alpha and flags from above without affecting its siblings. Draw and Raycast rest on this same
 * walk: the widget painted last is also the one that wins a tap. Layout runs at the end of the
 * frame and again before drawing.
 */
#include "engine/ui/stage.h"

#include "engine/base/per_game.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"

namespace pomvel::ui {
namespace {

Rect Shifted(const Rect& rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

}  // namespace

Stage& Stage::Current() {
  static PerGame<Stage> stage;
  return *stage;
}

Stage::Stage() {
  Engine::Current().frameEnded.Connect(*this, [this] { LayOut(); });
  Screen::Overlays().Connect(*this, [this](Painter& painter) { Draw(painter); });
  Input::SetPointerLayer({&router_, GetLife()});
}

void Stage::LayOut() {
  for (Canvas* canvas : canvases_) canvas->LayOut();
}

void Stage::Visit(const std::function<void(const ShownWidget&)>& visit) const {
  const ShownWidget screen{.clip = Screen::Area(), .nudgedClip = Screen::Area()};
  for (const Canvas* canvas : canvases_) VisitTree(canvas->Object(), screen, visit);
}

void Stage::VisitTree(const SceneObject& object, ShownWidget widget,
                      const std::function<void(const ShownWidget&)>& visit) {
  if (RectTransform* rect = object.Find<RectTransform>().Get()) {
    widget.rect = rect;
    widget.graphic = rect->graphic_;
    // Rounded at each widget, so the sum stays in whole pixels: two nested shifts of 0.6 pixels
    // make 2.
    if (rect->Nudge != Vec2(0)) widget.nudge += glm::round(rect->Nudge * Canvas::Scale());
    if (const Group* group = rect->group_) {
      // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25. For the flags below, an outer
      // group's refusal of input, or its letting drags through, can't be undone further in.
      widget.alpha *= Clamp01(group->Alpha);
      widget.isInteractable &= group->Interactable;
      widget.blocksTaps &= group->BlocksTaps;
      widget.letsDragsThrough |= group->LetsDragsThrough;
    }
    // Comes before the mask is applied, because a mask clips what is below it and not its own
    // widget.
    visit(widget);
    if (rect->mask_) {
      const Rect window = rect->ScreenRect();
      // Two clips are kept because taps ignore the shift while the picture follows it.
      widget.clip = widget.clip.Intersection(window);
      widget.nudgedClip = widget.nudgedClip.Intersection(Shifted(window, widget.nudge));
    }
  }
  for (const SceneObject* child : object.Children()) {
    if (child->IsActive()) VisitTree(*child, widget, visit);
  }
}

std::optional<ShownWidget> Stage::Raycast(Vec2 screenPoint) const {
  std::optional<ShownWidget> topmost;
  Visit([&](const ShownWidget& widget) {
    const bool takesTaps = widget.graphic && widget.graphic->TakesTaps && widget.blocksTaps;
    // Later widgets lie in front, so the last match replaces the earlier ones.
    if (takesTaps && widget.clip.Contains(screenPoint) && widget.rect->Contains(screenPoint)) topmost = widget;
  });
  return topmost;
}

bool Stage::IsTappable(const ShownWidget& widget) const {
  const SceneObject& object = widget.rect->Object();
  const std::vector<Ref<ClickHandler>> handlers = object.FindAll<ClickHandler>();
  const auto accepts = [](const Ref<ClickHandler>& handler) {
    return handler.As<SceneBehaviour>()->IsRunning() && handler->AcceptsClicks();
  };
  // The check for no handlers is needed because all_of holds for an empty list.
  if (handlers.empty() || !std::ranges::all_of(handlers, accepts)) return false;
  return router_.ClickTargetAt(widget.VisibleRect().Center()).Get() == &object;
}

void Stage::Add(Canvas& canvas) {
  // Inserting after equals puts the canvas added later in front of those with the same order.
  canvases_.insert(std::ranges::upper_bound(canvases_, canvas.SortOrder, {}, &Canvas::SortOrder), &canvas);
}

void Stage::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void Stage::Draw(Painter& painter) {
  // Takes in whatever changed since the layout at the end of the frame.
  LayOut();
  Rect clip = Screen::Area();
  Visit([&](const ShownWidget& widget) {
    if (!widget.graphic || widget.alpha * widget.graphic->Tint.a <= 0) return;
    if (!widget.nudgedClip.Overlaps(Shifted(widget.rect->ScreenRect(), widget.nudge))) return;

    const Mat4& toScreen = widget.rect->GetTransform().LocalToWorld();
    // A widget scaled to nothing along an axis covers no area.
    if (glm::determinant(glm::mat2(toScreen)) == 0) return;
    // The painter is told only when the clip differs from the previous widget's. The local copy
    // starts as the whole screen, which is also what the painter is left with at the end.
    if (std::exchange(clip, widget.nudgedClip) != widget.nudgedClip) painter.SetClip(clip);
    widget.graphic->Draw({painter, Vec2(toScreen[3]) + widget.nudge, toScreen[0], toScreen[1], widget.alpha});
  });
  painter.SetClip(Screen::Area());
}

}  // namespace pomvel::ui
