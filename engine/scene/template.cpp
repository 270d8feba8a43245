/*
 * Builds trees of objects from recipes. Copies of a template share one recipe until `Edit` gives
 * the one being changed its own, so deriving a template leaves its source as it was. `Instantiate`
 * keeps the new tree inactive while `Fill` works down through it, then brings its activity up to
 * date.
 */
#include "engine/scene/template.h"

#include "engine/base/errors.h"

namespace pomvel {

Template::Template(std::string name, std::vector<Template> children)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(children), {}})) {}

Template Template::Renamed(std::string name) const {
  Template renamed = *this;
  renamed.Edit().name = std::move(name);
  return renamed;
}

Template Template::Holding(std::vector<Template> children) const {
  Template larger = *this;
  std::ranges::move(children, std::back_inserter(larger.Edit().children));
  return larger;
}

Template operator|(Template base, Template::Step step) {
  base.Edit().steps.push_back(std::move(step));
  return base;
}

SceneObject& Template::Instantiate(Ref<SceneObject> parent) const {
  SceneObject& object = BeginConstruction(parent);
  try {
    Fill(object);
  } catch (...) {
    object.DestroyNow();
    throw;
  }
  object.isUnderConstruction_ = false;
  object.UpdateActivity();
  return object;
}

const Template::Recipe& Template::GetRecipe() const {
  if (!recipe_) throw NullReferenceError("used a missing template");
  return *recipe_;
}

Template::Recipe& Template::Edit() {
  // A missing template has a use count of 0, so it takes this path too and `GetRecipe` throws.
  if (recipe_.use_count() != 1) recipe_ = std::make_shared<Recipe>(GetRecipe());
  return *recipe_;
}

SceneObject& Template::BeginConstruction(Ref<SceneObject> parent) const {
  SceneObject& object = SceneObject::Create(Name(), parent);
  object.isUnderConstruction_ = true;
  // `Create` may return an object that is already active, so the flag set since then has to be
  // applied.
  object.UpdateActivity();
  return object;
}

void Template::BuildUnder(SceneObject& parent) const {
  if (recipe_) Fill(SceneObject::Create(Name(), parent));
}

// Needs a recipe: `BuildUnder` checks for one, and `Instantiate` has already thrown in `Name`
// without one.
void Template::Fill(SceneObject& object) const {
  for (const Template& child : recipe_->children) child.BuildUnder(object);
  for (const Step& step : recipe_->steps) step(object);
}

Template::Step At(Vec3 localPosition) {
  return [=](SceneObject& object) { object.GetTransform().SetLocalPosition(localPosition); };
}

Template::Step Scaled(Vec3 localScale) {
  return [=](SceneObject& object) { object.GetTransform().SetLocalScale(localScale); };
}

Template::Step Inactive() {
  return [](SceneObject& object) { object.SetActive(false); };
}

}  // namespace pomvel
