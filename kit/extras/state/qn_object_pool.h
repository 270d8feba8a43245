#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <queue>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace pomvel {

/// For a type that wants to know when it leaves a `QNObjectPool` and when it comes back.
class IQNPoolObj {
 public:
  virtual void OnPoolSpawn() = 0;
  virtual void OnPoolDespawn() = 0;

 protected:
  ~IQNPoolObj() = default;
};

/// Hands out the objects it was given back, oldest first, and makes new ones when it has none. One that is put back
/// twice is handed out twice.
template <class T>
class QNObjectPool {
 public:
  using IObj = IQNPoolObj;

  /// Borrows an object until it is disposed of or goes out of scope. The pool must outlive it.
  class [[nodiscard]] Scope {
   public:
    explicit Scope(QNObjectPool& pool) : pool(pool), obj(pool.Get()) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      Log::Guard([this] { Dispose(); });
    }

    const std::shared_ptr<T>& Obj() const { return obj; }
    void Dispose() {
      if (!std::exchange(disposed, true)) pool.Put(obj);
    }

   private:
    QNObjectPool& pool;
    std::shared_ptr<T> obj;
    bool disposed = false;
  };

  explicit QNObjectPool(std::function<std::shared_ptr<T>()> factory) : factory(std::move(factory)) {}

  std::shared_ptr<T> Get() {
    std::shared_ptr<T> t;
    if (unused.empty()) {
      t = factory();
    } else {
      t = std::move(unused.front());
      unused.pop();
    }
    Tell(t, &IObj::OnPoolSpawn);
    return t;
  }

  void Put(std::shared_ptr<T> t) {
    Tell(t, &IObj::OnPoolDespawn);
    unused.push(std::move(t));
  }

  Scope ScopedObj() { return Scope(*this); }

 private:
  static void Tell(const std::shared_ptr<T>& t, void (IObj::*hook)()) {
    constexpr bool hasInterface = std::derived_from<T, IObj>;
    if constexpr (hasInterface) {
      if (!t) throw NullReferenceError();
      std::invoke(hook, *t);
    }
  }

  std::function<std::shared_ptr<T>()> factory;
  std::queue<std::shared_ptr<T>> unused;
};

}  // namespace pomvel
