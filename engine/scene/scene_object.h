#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace pomvel {

/// Whether a search goes into objects that are switched off.
enum class Search { kActive, kIncludingInactive };

/// What stays the same when an object changes its parent.
enum class Keep { kWorldPlacement, kLocalPlacement };

/// A node of the scene: a name, a transform, children and behaviours. The scene owns it. A plain reference is good
/// until the end of the frame; to keep one for longer, keep a `Ref`.
class SceneObject final : public Referable {
  struct Key {
    explicit Key() = default;
  };

 public:
  /// A new, active object at its parent's origin.
  static SceneObject& Create(std::string name = "New Scene Object", Ref<SceneObject> parent = nullptr);

  SceneObject(Key, std::string name) : name_(std::move(name)) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  /// Destroys the object and all below it at the end of the frame. Until then it carries on as usual.
  void Destroy();
  /// Runs the hooks and empties the `Ref`s at once. The memory still lasts until the end of the frame.
  void DestroyNow();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// 0 to 31; physics queries filter by it.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  /// Marks a housekeeping object, which belongs to no authored scene and is therefore kept across loads.
  bool IsHidden() const { return isHidden_; }
  void Hide() { isHidden_ = true; }
  /// Lets a root, with all below it, survive the loading of another scene.
  void KeepAcrossLoads() { isKeptAcrossLoads_ = true; }
  /// "name (SceneObject)"
  std::string ToString() const { return name_ + " (SceneObject)"; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  /// The object's own flag. It is active in the hierarchy when its ancestors' flags are set too.
  bool IsActive() const { return isActive_; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
  void SetActive(bool active);

  // The hierarchy

  Ref<SceneObject> Parent() const { return parent_; }
  /// Makes this the last child of `parent`, or a root. Throws `ArgumentError` on a cycle.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::kWorldPlacement);
  /// Good until the children change.
  std::span<SceneObject* const> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws `IndexOutOfRangeError`.
  SceneObject& Child(int index) const;
  /// The first direct child of that name; "a/b" goes on to its child "b".
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// The first object of that name below this one, active or not. For wiring templates: throws `KeyNotFoundError`.
  SceneObject& Descendant(std::string_view name) const;
  int SiblingIndex() const;
  /// An index beyond the siblings means the last place.
  void SetSiblingIndex(int index);

  // Behaviours. `T` is a behaviour class or an interface. Searches start with this object, active or not.

  /// On an active object the creation and enable hooks run before this returns.
  template <std::derived_from<SceneBehaviour> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), SceneBehaviour::HooksOf<T>()));
  }

  template <class T>
  Ref<T> Find() const {
    for (const auto& behaviour : behaviours_) {
      if (T* found = dynamic_cast<T*>(behaviour.get())) return {found, behaviour->GetLife()};
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> FindAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  template <class T>
  Ref<T> FindInParents() const {
    const Ref<T> own = Find<T>();
    return own || !parent_ ? own : parent_->FindInParents<T>();
  }

  template <class T>
  Ref<T> FindInChildren(Search search = Search::kActive) const {
    Ref<T> found;
    Walk(search, [&](const SceneObject& object) { return !(found = object.Find<T>()); });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> FindAllInChildren(Search search = Search::kActive) const {
    std::vector<Ref<T>> found;
    Walk(search, [&](const SceneObject& object) {
      object.Collect(found);
      return true;
    });
    return found;
  }

  /// Goes up from this object to the first one with a running `Handler`, gives each running `Handler` there to `call`,
  /// and returns that object; nothing when no object has one. What `call` throws is logged.
  template <class Handler>
  Ref<SceneObject> DeliverUp(const auto& call) {
    bool isHandled = false;
    for (const Ref<SceneBehaviour>& behaviour : FindAll<SceneBehaviour>()) {
      const Ref<Handler> handler = behaviour.As<Handler>();
      if (!handler || !behaviour->IsRunning()) continue;
      isHandled = true;
      Log::Guard([&] { call(*handler); });
    }
    if (isHandled) return this;
    return parent_ ? parent_->DeliverUp<Handler>(call) : nullptr;
  }

  /// Named messages reach every behaviour at once, whether it runs or not.
  void Send(std::string_view name, std::any argument = {});
  /// To this object, then its ancestors.
  void SendUp(std::string_view name, std::any argument = {});
  /// To this object, then its descendants.
  void SendDown(std::string_view name, std::any argument = {});

 private:
  friend class Scene;
  friend class SceneLoader;
  friend class Template;
  friend class Transform;

  /// Pre-order, for as long as `visit` returns true. It must leave the hierarchy alone.
  bool Walk(Search search, const auto& visit) const {
    if (!visit(*this)) return false;
    for (const SceneObject* child : children_) {
      if ((child->isActive_ || search == Search::kIncludingInactive) && !child->Walk(search, visit)) return false;
    }
    return true;
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& behaviour : behaviours_) {
      if (T* match = dynamic_cast<T*>(behaviour.get())) found.emplace_back(match, behaviour->GetLife());
    }
  }

  SceneBehaviour& Attach(std::unique_ptr<SceneBehaviour> behaviour, SceneBehaviour::Hooks hooks);
  std::vector<SceneObject*>& Siblings() const;
  void Relink(SceneObject* parent);
  void ReportHierarchyChange();

  /// Brings the trees below `objects` in line with their flags, and runs the hooks that this calls for.
  static void UpdateActivity(std::span<SceneObject* const> objects);
  void UpdateActivity();
  void PropagateActivity(std::vector<SceneBehaviour*>& affected);

  std::string name_;
  std::string tag_;
  Transform transform_{*this};
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<SceneBehaviour>> behaviours_;
  std::size_t placeInScene_ = 0;
  int layer_ = 0;
  bool isActive_ = true;
  bool isActiveInHierarchy_ = false;
  bool isUnderConstruction_ = false;
  bool isDying_ = false;
  bool isHidden_ = false;
  bool isKeptAcrossLoads_ = false;
};

}  // namespace pomvel
