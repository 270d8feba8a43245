#pragma once

#include "engine/base/format.h"
#include "engine/scene/scene.h"

namespace pomvel::MXOL {

template <class T>
class SingletonBase : public SceneBehaviour {
 protected:
  SingletonBase() = default;
};

class ISingelton {
 public:
  virtual bool IsSingletonLogsEnabled() const = 0;
  virtual void SetIsSingletonLogsEnabled(bool enabled) = 0;

 protected:
  ~ISingelton() = default;
};

/// The game's own singleton: the `T` in the scene, or else a new one, with a line in the log to say which. A second
/// destroys its own object.
template <class T>
class Singleton : public SingletonBase<Singleton<T>>, public ISingelton {
 public:
  bool DontDestroyLoad = false;

  static Ref<T> Instance() {
    if (s_Instance) return s_Instance;
    s_Instance = Scene::Current().Find<T>();
    if (!s_Instance) {
      SceneObject& object = SceneObject::Create();
      s_Instance = object.Add<T>();
      object.SetName("[Singleton] " + TypeName<T>());
      Log::Info(Format("[Singleton] An instance of '{0}' was created: {1}", TypeName<T>(), object));
    } else if (s_Instance->IsSingletonLogsEnabled()) {
      Log::Info(Format("[Singleton] Found instance of '{0}': {1}", TypeName<T>(), s_Instance->Object().Name()));
    }
    return s_Instance;
  }

  static bool IsInstanceNull() { return !s_Instance; }

  bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
  void SetIsSingletonLogsEnabled(bool enabled) override { m_IsSingletonLogsEnabled = enabled; }

  void setDontDestroyOnLoad() {
    DontDestroyLoad = true;
    this->Object().SetParent(nullptr);
    this->Object().KeepAcrossLoads();
  }

  void OnCreate() override {
    if (!s_Instance) {
      s_Instance = this->Object().template Find<T>();
    } else if (s_Instance.Get() != this) {
      this->Object().Destroy();
      return;
    }
    if (DontDestroyLoad) setDontDestroyOnLoad();
    OnAwakeEvent();
  }

 protected:
  /// The creation hook of the one instance that stays.
  virtual void OnAwakeEvent() {}

 private:
  static inline Ref<T> s_Instance;
  bool m_IsSingletonLogsEnabled = false;
};

}  // namespace pomvel::MXOL
