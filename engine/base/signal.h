#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace pomvel {

/// An event with any number of listeners, called in the order they connected. A listener may connect and disconnect
/// others, or itself, while it is being called; one that connects then first hears the next emission. What a listener
/// throws is logged and the others are still called.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  /// Listens until `Clear`.
  void Connect(Handler handler) { Add(std::nullopt, std::move(handler)); }
  /// Listens until `owner` is destroyed or disconnected.
  void Connect(const Referable& owner, Handler handler) { Add(owner.GetLife(), std::move(handler)); }

  void Disconnect(const Referable& owner) {
    for (Listener& listener : listeners_) {
      if (listener.owner == owner.GetLife()) listener.handler = nullptr;
    }
  }

  void Clear() {
    for (Listener& listener : listeners_) listener.handler = nullptr;
  }

  bool HasListeners() const { return !std::ranges::all_of(listeners_, &Listener::IsGone); }

  void Emit(Args... args) {
    ++emitting_;
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
      if (listeners_[i].IsGone()) continue;
      const std::shared_ptr<const Handler> keptAlive = listeners_[i].handler;
      Log::Guard([&] { (*keptAlive)(args...); });
    }
    --emitting_;
  }

 private:
  struct Listener {
    std::optional<Life> owner;
    std::shared_ptr<const Handler> handler;

    bool IsGone() const { return !handler || (owner && owner->IsOver()); }
  };

  void Add(std::optional<Life> owner, Handler handler) {
    if (emitting_ == 0) std::erase_if(listeners_, [](const Listener& listener) { return listener.IsGone(); });
    listeners_.push_back({owner, std::make_shared<const Handler>(std::move(handler))});
  }

  std::vector<Listener> listeners_;
  int emitting_ = 0;
};

}  // namespace pomvel
