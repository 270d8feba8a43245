#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "game/scenes/theme/theme.h"

namespace pomvel::game {

// Steps that connect widgets to the code.

/// Makes the widget a `UIRoot`. The entries below it are registered at once, so code reaches even those that start
/// inactive, and can fill a screen that has never been shown.
Step Root();
/// Registers the widget under a name; it may have several.
Step Entry(std::string name);
/// Names the object, and registers it under that name. An empty name does neither.
Step Named(std::string name);

/// Makes the widget a command button. One that sends "close" is deaf for a moment after it appears.
Step Sends(std::string command);
/// After `Sends`: holding the button repeats the command.
Step RepeatsWhileHeld();
/// The widget closes on the command "close".
Step Closable();
/// A closable `UIPopup`, hidden at first.
Step Popup();

/// Runs `action` with the button's object on each click.
Step OnClick(std::function<void(SceneObject& button)> action);

/// A click calls the nearest `T` above the button, or else the one in the scene.
template <class T>
Step Calls(std::invocable<T&> auto action) {
  return OnClick([action](SceneObject& button) {
    const Ref<T> near = button.FindInParents<T>();
    std::invoke(action, *(near ? near : Scene::Current().Find<T>(Search::kIncludingInactive)));
  });
}

template <class T>
Step Calls(void (T::*method)()) {
  return Calls<T>([method](T& target) { (target.*method)(); });
}

/// Adds the table `T`, whose rows become the widget's children, or those of its content if it scrolls.
template <class T>
Step Lists(Widget row) {
  return With<T>([row](T& table) {
    table.ContentTemplate = row;
    const Ref<ui::ScrollView> view = table.Object().template Find<ui::ScrollView>();
    if (view) table.ContentRect = view->Content()->Object();
  });
}

/// The same with the rows in the descendant of that name.
template <class T>
Step Lists(Widget row, std::string holder) {
  return With<T>([row, holder](T& table) {
    table.ContentTemplate = row;
    table.ContentRect = table.Object().Descendant(holder);
  });
}

/// A click on the widget is reported to the tutorial.
Step TellsTutorial(std::string clickType);

/// Pointers pass through the widget and all below it.
Step Untouchable();

}  // namespace pomvel::game
