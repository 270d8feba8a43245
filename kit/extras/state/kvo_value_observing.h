#pragma once

#include <functional>
#include <span>
#include <utility>

#include "kit/core/kvo_observers.h"

namespace pomvel::KVO {

/// Holds a value and tells its observers whenever it changes, by `T`'s own equality.
template <class T>
class ReadOnlyValueObserving {
 public:
  using Action = std::function<void(const T&)>;
  using ScopedAction = typename Observers<const T&>::ScopedAction;

  const T& get() const { return m_value; }

  /// Both also call `action` at once.
  Guid RegisterObserver(Action action) { return Register({std::move(action)}); }
  /// Observes until `scope` is destroyed.
  Guid RegisterObserverScoped(Ref<SceneObject> scope, Action action) {
    return Register({std::move(action), true, scope});
  }
  void RemoveObserver(Guid g) { m_observers.Remove(g); }

  /// Tells each of `observers` whose scope is alive the current value, in order. Returns whether it skipped one.
  bool NotifyObserversAndCheckForCleanup(std::span<const ScopedAction> observers) const {
    return Observers<const T&>::NotifyLive(observers, [this](const Action& action) { Tell(action); });
  }
  /// Forgets the observers whose scope is gone.
  void CleanupObservers() { m_observers.Cleanup(); }

 protected:
  /// What an observer throws ends the notification and reaches the caller, with the value already changed.
  void SetValue(T v) {
    if (m_value == v) return;
    m_value = std::move(v);
    // From a snapshot: who registers or leaves meanwhile does not change this pass.
    if (NotifyObserversAndCheckForCleanup(m_observers.Snapshot())) CleanupObservers();
  }

 private:
  Guid Register(const ScopedAction& observer) {
    const Guid id = m_observers.Add(observer);
    Tell(observer.action);
    return id;
  }

  /// Hands over a copy, which stays what it is even if the observer sets the value.
  void Tell(const Action& action) const { action(T(m_value)); }

  T m_value{};
  Observers<const T&> m_observers;
};

template <class T>
class ValueObserving : public ReadOnlyValueObserving<T> {
 public:
  void set(T value) { this->SetValue(std::move(value)); }
};

}  // namespace pomvel::KVO
