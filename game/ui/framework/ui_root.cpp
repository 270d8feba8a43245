/*
 * Keeps lists of behaviours by name and applies a setter to the parts of the needed type on their
 * objects. Entries put themselves in when created and take themselves out when destroyed, or the
 * root pulls them in on request. The setters go through ForEach, which copies a list of several
 * elements before walking it, so a step may register or unregister widgets.
 */
#include "game/ui/framework/ui_root.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/app/assets/asset_manager.h"
#include "game/ui/framework/ui_event_on_click.h"
#include "game/ui/framework/ui_timer.h"

namespace pomvel::game {

void UIRoot::Register(std::string_view name, SceneBehaviour& behaviour) {
  Elements& elements = _registeredEntryMap[std::string(name)];
  // A behaviour is listed once per name, or a setter would run twice on the same widget.
  if (std::ranges::count(elements, Ref(behaviour)) == 0) elements.emplace_back(behaviour);
}

void UIRoot::Unregister(std::string_view name, Ref<SceneBehaviour> behaviour) {
  const auto found = _registeredEntryMap.find(name);
  if (behaviour && found != _registeredEntryMap.end()) std::erase(found->second, behaviour);
}

void UIRoot::RegisterAllChildrenManually() {
  // An entry leaves its former root first. One that is already here is taken out and goes to the
  // end of its name's list.
  for (const Ref<UIRootEntry>& entry : Object().FindAllInChildren<UIRootEntry>(Search::kIncludingInactive)) {
    entry->Register(this);
  }
}

void UIRoot::UISetText(std::string_view name, std::string_view text, std::optional<Color> color,
                       std::optional<Color32> outlineColor) {
  ForEach<ui::Label>(name, [&](ui::Label& label) {
    label.SetText(text);
    if (color) label.Tint = *color;
    if (outlineColor) label.OutlineColor = *outlineColor;
  });
}

void UIRoot::UISetSprite(std::string_view name, std::string_view spriteName) {
  UISetSprite(name, AssetManager::Instance()->GetSprite(spriteName));
}

void UIRoot::UISetSprite(std::string_view name, Ref<Sprite> sprite, std::optional<Color> color) {
  ForEach<ui::Image>(name, [&](ui::Image& image) {
    image.SetSprite(sprite);
    if (color) image.Tint = *color;
  });
}

void UIRoot::UISetSpriteFillAmount(std::string_view name, float fillAmount) {
  ForEach<ui::Image>(name, [&](ui::Image& image) { image.FillAmount = fillAmount; });
}

void UIRoot::UISetColor(std::string_view name, Color color) {
  ForEach<ui::Image>(name, [&](ui::Image& image) { image.Tint = color; });
}

void UIRoot::UISetProgress(std::string_view name, ProgressAxis axis, double f, std::optional<Color> color) {
  ForEach<ui::RectTransform>(name, [&](ui::RectTransform& rect) {
    // Starts from the present scale so that the other axis keeps its value.
    Vec3 scale = rect.GetTransform().LocalScale();
    if (axis == ProgressAxis::X) scale.x = static_cast<float>(Clamp01(f));
    if (axis == ProgressAxis::Y) scale.y = static_cast<float>(Clamp01(f));
    rect.GetTransform().SetLocalScale(scale);
  });
  // The scale goes to rect transforms but the color to images, so a name without an image is
  // scaled and not tinted.
  if (color) UISetColor(name, *color);
}

void UIRoot::UISetSize(std::string_view name, std::optional<float> x, std::optional<float> y) {
  ForEach<ui::RectTransform>(name, [&](ui::RectTransform& rect) {
    // An axis without a value keeps its size delta: x = 50 without y turns (30, 20) into (50, 20).
    rect.SetSizeDelta({x.value_or(rect.SizeDelta().x), y.value_or(rect.SizeDelta().y)});
  });
}

void UIRoot::UISetPosition(std::string_view name, Vec2 position) {
  ForEach<ui::RectTransform>(name, [&](ui::RectTransform& rect) {
    // Handing back the present size moves the widget without resizing it.
    rect.SetInsetAndSize(ui::Edge::kLeft, position.x, rect.Size().x);
    rect.SetInsetAndSize(ui::Edge::kTop, position.y, rect.Size().y);
  });
}

void UIRoot::UIShow(std::string_view name, bool visible) {
  ForEach<ui::RectTransform>(name, [&](ui::RectTransform& rect) { rect.Object().SetActive(visible); });
}

void UIRoot::UISetInteractable(std::string_view name, bool toggle) {
  ForEach<UIEventOnClick>(name, [&](UIEventOnClick& button) { button.SetInteractable(toggle); });
}

void UIRoot::UIEnable(std::string_view name, bool isEnabled) {
  ForEach<ui::Button>(name, [&](ui::Button& button) { button.Interactable = isEnabled; });
}

void UIRoot::UIOnClick(std::string_view name, const std::function<void()>& action) {
  ForEach<ui::Button>(name, [&](ui::Button& button) {
    // Screens set their actions anew when they redraw. Without the clearing, one click would run
    // the action once per redraw.
    button.Clicked.Clear();
    button.Clicked.Connect(action);
  });
}

void UIRoot::UISetTimer(std::string_view name, double timeLeft, std::string_view overText, std::string_view timerText) {
  ForEach<UITimer>(name, [&](UITimer& timer) {
    timer.overText = overText;
    timer.timeLeft = timeLeft;
    timer.timerText = timerText;
  });
}

const UIRoot::Elements& UIRoot::ElementsNamed(std::string_view name) const {
  // Static, because the function returns a reference and an unknown name needs an empty list that
  // outlives the call.
  static const Elements kNone;
  const auto found = _registeredEntryMap.find(name);
  return found == _registeredEntryMap.end() ? kNone : found->second;
}

void UIRootEntry::Register(Ref<UIRoot> newRoot) {
  Unregister();
  root = newRoot;
  if (root) root->Register(GetName(), *this);
}

void UIRootEntry::Unregister() {
  // The member is emptied before the call, so a second Unregister does nothing. The name is worked
  // out again here and must still be the one the entry registered under.
  if (root) std::exchange(root, nullptr)->Unregister(GetName(), this);
}

}  // namespace pomvel::game
