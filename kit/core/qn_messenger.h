#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/per_game.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "kit/core/qn_list.h"

namespace pomvel {

template <class... Args>
using QNCallback = std::function<void(const Args&...)>;

/// The message bus. A broadcast calls, at once and in the order they were added, the handlers of its name that take
/// exactly its argument types. There is no removing a handler: it stays for as long as its scene object exists, active
/// or not. What a handler throws ends the broadcast and reaches the sender.
///
///     QNMessenger::AddListener<double>("scored", Object(), [this](double points) { total_ += points; });
///     QNMessenger::Broadcast("scored", 3.0);
class QNMessenger {
 public:
  template <class... Args>
  static void AddListener(std::string_view messageName, Ref<SceneObject> lifecycleObject,
                          std::type_identity_t<QNCallback<Args...>> handler) {
    AddListenerInternal(messageName, lifecycleObject, std::move(handler));
  }

  template <class... Args>
  static void Broadcast(std::string_view messageName, const Args&... args) {
    static_assert(!(std::is_array_v<Args> || ...), "no handler takes a literal: send a std::string");
    const std::shared_ptr<EventListeners> entry = Find(messageName);
    if (!entry) return;

    ++entry->broadcasts;
    const ScopeExit leave([&] { --entry->broadcasts; });
    for (const ListenerLifecyclePair& pair : entry->Listeners) {
      if (!pair.LifecycleObject) {
        entry->hasDead = true;
        continue;
      }
      const auto listener = pair.Listener;  // The handler may add listeners, and so move the pair.
      const auto* handler = std::any_cast<QNCallback<Args...>>(listener.get());
      if (handler && *handler) (*handler)(args...);
    }
    // Only the outermost broadcast sweeps, or the list would shift under the others.
    if (entry->hasDead && entry->broadcasts == 1) entry->Sweep();
  }

  /// Passes every `srcMessage` with these argument types on as `dstMessage`. Links must not form a cycle.
  template <class... Args>
  static void Link(std::string_view srcMessage, Ref<SceneObject> lifecycleObject, std::string dstMessage) {
    AddListener<Args...>(srcMessage, lifecycleObject,
                         [dstMessage](const Args&... args) { Broadcast(dstMessage, args...); });
  }

  static void Cleanup() { eventTable->clear(); }

 private:
  struct ListenerLifecyclePair {
    std::shared_ptr<const std::any> Listener;
    Ref<SceneObject> LifecycleObject;
  };

  struct EventListeners {
    QNList<ListenerLifecyclePair> Listeners;
    int broadcasts = 0;
    bool hasDead = false;

    void Sweep();
  };

  static void AddListenerInternal(std::string_view messageName, Ref<SceneObject> lifecycleObject, std::any handler);
  static std::shared_ptr<EventListeners> Find(std::string_view messageName);

  // Entries are shared with the broadcasts under way, which a `Cleanup` must not pull them from under.
  static inline PerGame<StringMap<std::shared_ptr<EventListeners>>> eventTable;
};

}  // namespace pomvel
