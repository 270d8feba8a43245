#pragma once

#include <functional>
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

 protected:
  /// What an observer throws ends the notification and reaches the caller, with the value already changed.
  void SetValue(T v) {
    if (m_value == v) return;
    m_value = std::move(v);
    if (NotifyObserversAndCheckForCleanup()) CleanupObservers();
  }

 private:
  Guid Register(const ScopedAction& observer) {
    const Guid id = m_observers.Add(observer);
    Tell(observer.action);
    return id;
  }

  /// Hands over a copy, which stays what it is even if the observer sets the value.
  void Tell(const Action& action) const { action(T(m_value)); }

  bool NotifyObserversAndCheckForCleanup() const {
    return m_observers.NotifyAndCheckForCleanup([this](const Action& action) { Tell(action); });
  }
  void CleanupObservers() { m_observers.Cleanup(); }

  T m_value{};
  Observers<const T&> m_observers;
};

template <class T>
class ValueObserving : public ReadOnlyValueObserving<T> {
 public:
  void set(T value) { this->SetValue(std::move(value)); }
};

}  // namespace pomvel::KVO
