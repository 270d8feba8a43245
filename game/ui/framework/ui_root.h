#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/generator.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"

namespace pomvel {
class Sprite;
}

namespace pomvel::game {

/// Stands at the top of a screen, popup or badge, and lets code reach the widgets below it by name. A setter acts on
/// every element of the name that has the part it needs, and on nothing when there is none.
class UIRoot final : public SceneBehaviour {
 public:
  enum class ProgressAxis { X, Y };

  void Register(std::string_view name, SceneBehaviour& behaviour);
  void Unregister(std::string_view name, Ref<SceneBehaviour> behaviour);
  /// Takes over every entry at or below the root, also those that have never been active and those of nested roots.
  void RegisterAllChildrenManually();

  /// The `T` on each element of the name. Elements may come and go during the walk.
  template <class T>
  Generator<Ref<T>> EnumComponents(std::string name) const {
    const Elements elements = ElementsNamed(name);
    for (const Ref<SceneBehaviour>& element : elements) {
      if (const Ref<T> part = PartOf<T>(element)) co_yield part;
    }
  }

  /// What `fun` throws is logged, and the walk goes on.
  template <class T>
  void VisitComponents(std::string_view name, const std::invocable<T&> auto& fun) const {
    ForEach<T>(name, [&](T& part) { Log::Guard([&] { fun(part); }); });
  }

  // Labels
  void UISetText(std::string_view name, std::string_view text, std::optional<Color> color = {},
                 std::optional<Color32> outlineColor = {});

  // Images
  void UISetSprite(std::string_view name, std::string_view spriteName);
  void UISetSprite(std::string_view name, Ref<Sprite> sprite, std::optional<Color> color = {});
  void UISetSpriteFillAmount(std::string_view name, float fillAmount);
  void UISetColor(std::string_view name, Color color);

  // Any widget
  /// Scales it along one axis by `f`, clamped to 0..1.
  void UISetProgress(std::string_view name, ProgressAxis axis, double f, std::optional<Color> color = {});
  void UISetSize(std::string_view name, Vec2 size) { UISetSize(name, size.x, size.y); }
  void UISetSize(std::string_view name, std::optional<float> x, std::optional<float> y);
  /// As insets from the parent's left and top edges.
  void UISetPosition(std::string_view name, Vec2 position);
  void UIShow(std::string_view name, bool visible);

  /// Command buttons.
  void UISetInteractable(std::string_view name, bool toggle);
  /// Plain buttons.
  void UIEnable(std::string_view name, bool isEnabled);
  /// Plain buttons: `action` replaces all their listeners.
  void UIOnClick(std::string_view name, const std::function<void()>& action);
  void UISetTimer(std::string_view name, double timeLeft, std::string_view overText, std::string_view timerText);

 private:
  using Elements = std::vector<Ref<SceneBehaviour>>;

  const Elements& ElementsNamed(std::string_view name) const;

  template <class T>
  static Ref<T> PartOf(Ref<SceneBehaviour> element) {
    return element ? element->Object().Find<T>() : nullptr;
  }

  template <class T>
  void ForEach(std::string_view name, const auto& step) const {
    const auto apply = [&](Ref<SceneBehaviour> element) {
      if (const Ref<T> part = PartOf<T>(element)) step(*part);
    };
    // A step may change the set, so the walk is over a copy; but the usual lone element needs no allocation.
    const Elements& elements = ElementsNamed(name);
    if (elements.size() == 1) return apply(elements.front());
    for (const Ref<SceneBehaviour>& element : Elements(elements)) apply(element);
  }

  StringMap<Elements> _registeredEntryMap;
};

/// Gives its widget a name in the nearest root, from when the widget is first active. A widget may have several.
class UIRootEntry final : public SceneBehaviour {
 public:
  /// The object's name when empty.
  std::string OverwriteName;

  const std::string& GetName() const { return OverwriteName.empty() ? Object().Name() : OverwriteName; }
  /// Leaves the root it had. Without a new one it stays unregistered.
  void Register(Ref<UIRoot> newRoot);
  void Unregister();

  void OnCreate() override { Register(Object().FindInParents<UIRoot>()); }
  void OnDestroy() override { Unregister(); }

 private:
  Ref<UIRoot> root;
};

}  // namespace pomvel::game
