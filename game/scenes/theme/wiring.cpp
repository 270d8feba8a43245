/*
 * Steps that attach behaviours to a widget, so that clicks reach game code and code reaches
 * widgets by name. Entry puts names on widgets, and Root hands them to a UIRoot; Sends and
 * Closable meet in the "close" command, which one sends and the other answers.
 */
#include "game/scenes/theme/wiring.h"

#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "game/app/tutorial_click.h"
#include "game/ui/framework/ui_close_on_click.h"
#include "game/ui/framework/ui_event_on_click.h"
#include "game/ui/framework/ui_popup.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {
namespace {

constexpr std::string_view kClose = "close";

}  // namespace

Step Root() {
  return [](SceneObject& object) {
    theme::FindOrAdd<UIRoot>(object);
    for (const Ref<UIRootEntry>& entry : object.FindAllInChildren<UIRootEntry>(Search::kIncludingInactive)) {
      // The entry goes to the nearest root above it, which may be another than this object:
      // entries under a nested root register with that one.
      entry->Register(entry->Object().FindInParents<UIRoot>());
    }
  };
}

Step Entry(std::string name) {
  return With<UIRootEntry>([name](UIRootEntry& entry) { entry.OverwriteName = name; });
}

Step Named(std::string name) {
  return [name](SceneObject& object) {
    if (name.empty()) return;
    object.SetName(name);
    Entry(name)(object);
  };
}

Step Sends(std::string command) {
  return [command](SceneObject& object) {
    UIEventOnClick& button = object.Add<UIEventOnClick>();
    button.Command = command;
    button.nonInteractableColor = colors::kWhite;  // An unusable button has a grey skin of its own.
    if (command == kClose) object.Add<CloseShadow>();
  };
}

Step RepeatsWhileHeld() {
  return Set<UIEventOnClick>([](UIEventOnClick& button) { button.powerClick = true; });
}

Step Closable() {
  return With<UICloseOnClick>([](UICloseOnClick& closer) { closer.Command = kClose; });
}

Step Popup() {
  return [](SceneObject& object) {
    for (const Step& step : {With<UIPopup>(), Closable(), Inactive()}) step(object);
  };
}

Step OnClick(std::function<void(SceneObject&)> action) {
  return [action](SceneObject& object) {
    // Reuses a button that is already there, so several OnClick steps share it and each connects
    // its own handler. The handler keeps a reference to the object and must not outlive it.
    theme::FindOrAdd<ui::Button>(object).Clicked.Connect([action, &object] { action(object); });
  };
}

Step TellsTutorial(std::string clickType) {
  return With<TutorialClick>([clickType](TutorialClick& click) { click.clickType = clickType; });
}

Step Untouchable() {
  return [](SceneObject& object) { theme::FindOrAdd<ui::Group>(object).BlocksTaps = false; };
}

}  // namespace pomvel::game
