#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "kit/core/kvo_observers.h"

namespace pomvel::KVO {

/// Holds a list and the one it replaced, and tells its observers of every assignment. Lists are shared, never copied:
/// changing one in place is possible, and nobody hears of it.
template <class T>
class ReadOnlyListObserving {
 public:
  using List = std::shared_ptr<std::vector<T>>;
  using View = std::shared_ptr<const std::vector<T>>;
  using Action = std::function<void(View previous, View current)>;
  using ScopedAction = typename Observers<View, View>::ScopedAction;

  const List& get() const { return m_value; }

  /// Both also call `action` at once.
  Guid RegisterObserver(Action action) { return Register({std::move(action)}); }
  /// Observes until `scope` is destroyed.
  Guid RegisterObserverScoped(Ref<SceneObject> scope, Action action) {
    return Register({std::move(action), true, scope});
  }
  void RemoveObserver(Guid g) { m_observers.Remove(g); }

 protected:
  /// What an observer throws ends the notification and reaches the caller.
  void SetValue(List v) {
    if (!v) throw NullReferenceError();
    m_previous_value = std::exchange(m_value, std::move(v));
    if (m_value == m_previous_value) {
      Log::Error("Old and new list references are the same. You need to assign a copy of the content.");
    }
    if (NotifyObserversAndCheckForCleanup()) CleanupObservers();
  }

  List m_previous_value = std::make_shared<std::vector<T>>();
  List m_value = std::make_shared<std::vector<T>>();

 private:
  Guid Register(const ScopedAction& observer) {
    const Guid id = m_observers.Add(observer);
    observer.action(m_previous_value, m_value);
    return id;
  }

  bool NotifyObserversAndCheckForCleanup() const {
    return m_observers.NotifyAndCheckForCleanup([this](const Action& action) { action(m_previous_value, m_value); });
  }
  void CleanupObservers() { m_observers.Cleanup(); }

  Observers<View, View> m_observers;
};

template <class T>
class ListObserving : public ReadOnlyListObserving<T> {
 public:
  void set(std::vector<T> value) { this->SetValue(std::make_shared<std::vector<T>>(std::move(value))); }

  // A template, so that `set({})` means an empty list.
  template <std::same_as<std::vector<T>> Vector>
  void set(std::shared_ptr<Vector> value) {
    this->SetValue(std::move(value));
  }
};

}  // namespace pomvel::KVO
