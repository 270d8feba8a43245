#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pomvel {

/// The recipe for a tree of objects, written as a nested expression with the shape of that tree:
///
///     Template("lamp", {Template("bulb") | At({0, 2, 0}) | Inactive()})
///         | With<Switch>([](Switch& s) { s.Bulb = s.Object().Descendant("bulb"); })
///
/// An object's children are built first and its steps follow from left to right, so a step can wire up everything below
/// it. No hook runs before the whole tree stands. Templates are immutable and cheap to copy.
class Template {
 public:
  using Step = std::function<void(SceneObject&)>;

  /// The missing template. As a child it is left out.
  Template() = default;
  explicit Template(std::string name, std::vector<Template> children = {});

  explicit operator bool() const { return recipe_ != nullptr; }
  /// Like everything below, throws `NullReferenceError` on a missing template.
  const std::string& Name() const { return GetRecipe().name; }

  Template Renamed(std::string name) const;
  /// The same with more children after those it has.
  Template Holding(std::vector<Template> children) const;
  friend Template operator|(Template base, Step step);

  /// Builds a new tree, placed relative to `parent`. When a step throws, nothing is left behind.
  SceneObject& Instantiate(Ref<SceneObject> parent = nullptr) const;

 private:
  friend class SceneLoader;

  struct Recipe {
    std::string name;
    std::vector<Template> children;
    std::vector<Step> steps;
  };

  const Recipe& GetRecipe() const;
  Recipe& Edit();
  /// An empty root for this template, in which nothing is active until its construction ends.
  SceneObject& BeginConstruction(Ref<SceneObject> parent) const;
  void BuildUnder(SceneObject& parent) const;
  void Fill(SceneObject& object) const;

  std::shared_ptr<Recipe> recipe_;
};

/// Adds a behaviour, and sets its fields before any of its hooks runs.
template <std::derived_from<SceneBehaviour> T>
Template::Step With() {
  return [](SceneObject& object) { object.Add<T>(); };
}

template <std::derived_from<SceneBehaviour> T>
Template::Step With(std::invocable<T&> auto configure) {
  return [configure](SceneObject& object) { configure(object.Add<T>()); };
}

/// Sets fields of a behaviour that an earlier step has added.
template <class T>
Template::Step Set(std::invocable<T&> auto configure) {
  return [configure](SceneObject& object) { configure(*object.Find<T>()); };
}

Template::Step At(Vec3 localPosition);
Template::Step Scaled(Vec3 localScale);
Template::Step Inactive();

}  // namespace pomvel
