#pragma once

#include <string>

#include "engine/base/type_name.h"
#include "engine/scene/scene.h"
#include "kit/core/qn_behaviour.h"

// Three ways for a behaviour `T` to have one instance, which differ in how that instance comes to be.

namespace pomvel {

/// The one in the scene, or else a new one on a hidden object. Duplicates are left alone.
template <class T>
class QNSingleton : public QNBehaviour {
 public:
  static Ref<T> Instance() {
    if (!instance_) instance_ = Scene::Current().Find<T>();
    if (!instance_) {
      SceneObject& object = SceneObject::Create();
      object.Hide();
      instance_ = object.Add<T>();
    }
    return instance_;
  }

 private:
  static inline Ref<T> instance_;
};

/// The first one that the scene created, or none: it is never searched for or made. A second destroys its own object.
template <class T>
class QNSingletonManuallyCreated : public QNBehaviour {
 public:
  static Ref<T> Instance() { return instance_; }

  void OnCreate() override {
    if (instance_) {
      Object().Destroy();
    } else {
      instance_ = Object().template Find<T>();
    }
  }

  void OnDestroy() override {
    if (instance_.Get() == this) instance_ = nullptr;
  }

 private:
  static inline Ref<T> instance_;
};

/// Found or made like a `QNSingleton`, and kept across scene loads. A second destroys its own object.
template <class T>
class QNSingletonPersistent : public QNBehaviour {
 public:
  static Ref<T> Instance() {
    if (!instance_) instance_ = Scene::Current().Find<T>();
    if (!instance_) {
      SceneObject& object = SceneObject::Create(TypeName<T>());
      object.Hide();
      instance_ = object.Add<T>();
    }
    return instance_;
  }

  void OnCreate() override {
    if (instance_ && instance_.Get() != this) {
      Object().Destroy();
    } else {
      Object().KeepAcrossLoads();
      instance_ = static_cast<T*>(this);
    }
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace pomvel
