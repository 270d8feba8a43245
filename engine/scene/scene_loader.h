#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/scene/template.h"

namespace pomvel {

/// How far a scene has loaded.
struct SceneLoad {
  /// Where `progress` stands for one frame when all is built and only the change of scene remains.
  static constexpr float kBuilt = 0.9f;

  float progress = 0;
  bool isDone = false;
};

/// Knows the scenes by name and replaces one with another. A scene is a template: its children become the roots, and
/// its own steps wire them together. Loading destroys every root that is not kept across loads.
class SceneLoader {
 public:
  static SceneLoader& Current();

  void Register(std::string_view name, std::function<Template()> scene);
  bool Has(std::string_view name) const { return scenes_.contains(name); }
  /// In the order of registration. Throws `IndexOutOfRangeError`.
  const std::string& NameAt(int index) const;
  /// The scene loaded last; empty before the first.
  const std::string& ActiveName() const { return activeName_; }

  /// Both throw `KeyNotFoundError` on an unknown name, and give up a load that is under way.
  void Load(std::string_view name);
  /// Builds one root at the end of each frame while the present scene plays on.
  std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);

 private:
  friend class Engine;

  struct Loading {
    std::string name;
    Template scene;
    Ref<SceneObject> scaffold;  // Holds the roots, inactive, until all are built.
    std::size_t builtRoots = 0;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
  };

  void Continue();
  void Abandon();
  void Finish(const Loading& loading);

  OrderedMap<std::string, std::function<Template()>> scenes_;
  std::optional<Loading> loading_;
  std::string activeName_;
};

}  // namespace pomvel
