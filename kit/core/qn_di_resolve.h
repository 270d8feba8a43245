#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/scene/scene.h"

namespace pomvel {

/// Offers further objects to the lookups that pass through its own.
class QNDIContainer final : public SceneBehaviour {
 public:
  std::vector<Ref<SceneObject>> References;
};

/// Finds the behaviour that another one needs: on the requester's object or those its `QNDIContainer` lists, then the
/// same on each ancestor, and at last anywhere in the scene.
class QNDIResolve {
 public:
  /// Throws when there is none.
  template <class T>
  static Ref<T> Get(Ref<SceneBehaviour> resolveStart) {
    if (const Ref<T> found = Lookup<T>(resolveStart)) return found;
    throw Error(Format("could not resolve dependency {1} on {0}", resolveStart, TypeName<T>()));
  }

  /// Leaves a field that is set alone, so what the scene has wired always wins.
  template <class T>
  static void Fill(Ref<SceneBehaviour> resolveStart, Ref<T>& t) {
    if (!t) t = Get<T>(resolveStart);
  }

  template <class T>
  static void TryToFill(Ref<SceneBehaviour> resolveStart, Ref<T>& t) {
    try {
      if (!t) t = Lookup<T>(resolveStart);
    } catch (const std::exception&) {
      // A broken container is just one more way of not finding it.
    }
  }

  /// When it cannot fill the field now, it keeps trying and hands what it finds to `delayedResult` instead.
  template <class T>
  static void TryToFillNowOrLater(Ref<SceneBehaviour> resolveStart, Ref<T>& t,
                                  std::type_identity_t<std::function<void(Ref<T>)>> delayedResult) {
    TryToFill(resolveStart, t);
    if (!t) resolveStart->StartRoutine(WaitForResultRoutine<T>(resolveStart, std::move(delayedResult)));
  }

  /// Tries once a frame, with a warning now and then.
  template <class T>
  static Routine WaitForResultRoutine(Ref<SceneBehaviour> resolveStart, std::function<void(Ref<T>)> result) {
    constexpr int kTriesPerWarning = 600;
    Ref<T> t;
    for (std::int64_t tries = 1; resolveStart; ++tries) {
      TryToFill(resolveStart, t);
      if (t) break;
      if (tries % kTriesPerWarning == 0) {
        Log::Warning(Format("still waiting for dependency {1} in {0}", resolveStart, TypeName<T>()),
                     ToText(resolveStart));
      }
      co_await NextFrame{};
    }
    result(t);
  }

 private:
  template <class T>
  static Ref<T> Lookup(Ref<SceneBehaviour> resolveStart) {
    for (Ref<SceneObject> object = resolveStart ? &resolveStart->Object() : nullptr; object;
         object = object->Parent()) {
      if (const Ref<T> own = object->Find<T>()) return own;
      const Ref<QNDIContainer> container = object->Find<QNDIContainer>();
      if (!container) continue;
      for (const Ref<SceneObject>& reference : container->References) {
        if (const Ref<T> listed = reference->Find<T>()) return listed;
      }
    }
    return Scene::Current().Find<T>();
  }
};

}  // namespace pomvel
