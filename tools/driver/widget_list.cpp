/*
 * Turns the widgets on the stage into records that can be searched by name or path. ListWidgets
 * lays out the stage before visiting it, and describes what has a visible part on screen. Matches
 * then works on the stored strings alone.
 */
#include "tools/driver/widget_list.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "game/ui/framework/ui_event_on_click.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {
namespace {

std::string PathOf(const SceneObject& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

WidgetView Describe(const ui::ShownWidget& widget, const Rect& visible) {
  SceneObject& object = widget.rect->Object();
  // Flips y to count from the top: on a screen 720 high, a part from y 100 to 150 gets 720 - 150 =
  // 570.
  WidgetView view{.object = object,
                  .path = PathOf(object),
                  .name = object.Name(),
                  .rect = {visible.x, Screen::Size().y - visible.Max().y, visible.width, visible.height},
                  .tappable = ui::Stage::Current().IsTappable(widget)};
  if (const Ref<UIRootEntry> entry = object.Find<UIRootEntry>()) view.name = entry->GetName();
  if (const Ref<UIEventOnClick> button = object.Find<UIEventOnClick>()) view.command = button->Command;
  if (const auto* label = dynamic_cast<const ui::Label*>(widget.graphic)) view.text = label->Text();
  if (const auto* image = dynamic_cast<const ui::Image*>(widget.graphic); image && image->ShownSprite()) {
    view.sprite = image->ShownSprite()->Name();
  }
  return view;
}

}  // namespace

bool WidgetView::Matches(std::string_view key) const {
  // Without a slash, `rfind` gives npos, which wraps to 0 here, so the whole key is taken.
  const std::string_view last = key.substr(key.rfind('/') + 1);
  if (last != name && last != std::string_view(path).substr(path.rfind('/') + 1)) return false;

  const std::vector<std::string> wanted = Split(key, '/');
  const std::vector<std::string> steps = Split(path, '/');
  auto step = steps.begin();
  return std::all_of(wanted.begin(), wanted.end() - 1, [&](const std::string& ancestor) {
    // Ancestors must come in order but may skip levels: "a/d" matches "a/b/c/d". A failed search
    // stops at the last step, so the increment reaches the end and gives false.
    step = std::find(step, steps.end() - 1, ancestor);
    return ++step != steps.end();
  });
}

std::vector<WidgetView> ListWidgets() {
  std::vector<WidgetView> views;
  ui::Stage::Current().LayOut();
  ui::Stage::Current().Visit([&](const ui::ShownWidget& widget) {
    const Rect visible = widget.VisibleRect().Intersection(Screen::Area());
    if (!visible.IsEmpty() && widget.alpha > 0) views.push_back(Describe(widget, visible));
  });
  return views;
}

}  // namespace pomvel::game
