#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/guid.h"
#include "engine/scene/scene_object.h"

namespace pomvel::KVO {

/// The observers of one observable, in the order they registered.
template <class... Args>
class Observers {
 public:
  struct ScopedAction {
    std::function<void(Args...)> action;
    bool isScoped = false;
    Ref<SceneObject> scopeObject;

    bool IsDead() const { return isScoped && !scopeObject; }
  };

  Guid Add(ScopedAction observer) { return entries_.emplace_back(Guid::New(), std::move(observer)).first; }

  void Remove(Guid id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.first == id; });
  }

  /// Hands each action to `call`, from a snapshot: who registers or leaves meanwhile does not change this pass. Returns
  /// whether it met an observer whose scope is gone.
  bool NotifyAndCheckForCleanup(const auto& call) const { return NotifyLive(Snapshot(), call); }

  /// The observers in the order they registered.
  std::vector<ScopedAction> Snapshot() const {
    std::vector<ScopedAction> observers;
    observers.reserve(entries_.size());
    for (const auto& [id, observer] : entries_) observers.push_back(observer);
    return observers;
  }

  /// Hands the action of each of `observers` whose scope is alive to `call`, in order. Returns whether it skipped one.
  static bool NotifyLive(std::span<const ScopedAction> observers, const auto& call) {
    bool hasMetDead = false;
    for (const ScopedAction& observer : observers) {
      if (observer.IsDead()) {
        hasMetDead = true;
      } else {
        call(observer.action);
      }
    }
    return hasMetDead;
  }

  void Cleanup() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.second.IsDead(); });
  }

 private:
  using Entry = std::pair<Guid, ScopedAction>;

  std::vector<Entry> entries_;
};

}  // namespace pomvel::KVO
