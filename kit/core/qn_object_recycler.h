#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/generator.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/template.h"
#include "kit/core/qn_queue.h"

namespace pomvel {

/// Keeps deactivated objects in named groups and hands them out again, oldest first, instead of making new ones.
///
/// An object hears `kOnDeposit` as it goes in, while it is still active, and `kOnRestart` as it comes out, before it is
/// moved. A new object hears neither, and is as active as its template made it.
class QNObjectRecycler final : public SceneBehaviour {
 public:
  using Factory = std::function<SceneObject&()>;

  static constexpr std::string_view kOnDeposit = "OnDeposit";
  static constexpr std::string_view kOnRestart = "OnRestart";

  bool IsNotSingleton = false;

  /// The last recycler created without `IsNotSingleton`.
  static Ref<QNObjectRecycler> Instance() { return instance_; }

  /// Without a group, the group is the template's name.
  SceneObject& GetObject(const Template& source, bool activateRecycledObjects);
  SceneObject& GetObject(std::string_view recycleGroup, const Template& source, bool activateRecycledObjects);
  SceneObject& GetObject(std::string_view recycleGroup, const Factory& factory, bool activateRecycledObjects);
  SceneObject& GetObjectAt(Vec3 pos, Quat rot, const Template& source, bool activateRecycledObjects);
  SceneObject& GetObjectAt(std::string_view recycleGroup, Vec3 pos, Quat rot, const Template& source,
                           bool activateRecycledObjects);
  SceneObject& GetObjectAt(std::string_view recycleGroup, Vec3 pos, Quat rot, const Factory& factory,
                           bool activateRecycledObjects);

  /// Every deposit needs the object's `QNObjectRecyclerDepositMe`; a second one before it is taken again does nothing.
  /// With the flag set, the object is moved under the recycler.
  void DepositObject(std::string_view recycleGroup, SceneObject& o, bool rootRecycler);
  /// Into the recycler and the group that made the object.
  static void DepositObject(SceneObject& o, bool rootRecyclerOnDeposit);
  static void DepositObject(SceneObject& o, float timeout, bool rootRecyclerOnDeposit);
  /// The direct children, each of which must be recyclable.
  static void DepositAllChilds(SceneObject& o, bool rootRecyclerOnDeposit);
  /// Whatever is recyclable in the whole tree, `o` included.
  static void DespositAllChilds(SceneObject& o, bool rootRecyclerOnDeposit);

  /// The waiting objects; one that was destroyed meanwhile comes as an empty `Ref`.
  Generator<Ref<SceneObject>> EnumAllByGroup(std::string recycleGroup);
  Generator<Ref<SceneObject>> EnumAll();

  void OnCreate() override;

 private:
  Generator<Ref<SceneObject>> WalkGroup(std::string recycleGroup);
  Generator<Ref<SceneObject>> WalkAll();
  QNQueue<Ref<SceneObject>>& GetQueueByGroup(std::string_view recycleGroup) { return _cachedObjects[recycleGroup]; }
  Ref<SceneObject> PopObjectFromQueueByGroup(std::string_view recycleGroup);

  static inline Ref<QNObjectRecycler> instance_;
  OrderedMap<std::string, QNQueue<Ref<SceneObject>>> _cachedObjects;
};

/// Marks what a recycler has made, so that anybody can return it without knowing where it came from.
class QNObjectRecyclerDepositMe final : public SceneBehaviour {
 public:
  Ref<QNObjectRecycler> Recycler;
  std::string RecyclerGroup;
  bool RootRecyclerOnDeposit = false;
  bool IsDeposited = false;

  void Deposit();
  /// Nothing cancels this, not even an earlier deposit.
  void Deposit(float timeout);
  void OnDepositAllChilds(bool rootRecyclerOnDeposit);

  void OnMessage(const Message& message) override;
};

}  // namespace pomvel
