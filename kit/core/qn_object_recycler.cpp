/*
 * Takes objects out of per-group queues and puts them back. The GetObject overloads lead to the
 * one with a factory, which reuses a waiting object or else makes one and marks it with its
 * recycler and group. The static deposits go the other way: they end at the marker's Deposit,
 * which passes the object to the recycler it names. IsDeposited joins the two paths: set on the
 * way in and cleared on the way out, it keeps an object from being queued twice.
 */
#include "kit/core/qn_object_recycler.h"

namespace pomvel {
namespace {

constexpr std::string_view kOnDepositAllChilds = "OnDepositAllChilds";

QNObjectRecyclerDepositMe& MarkerOf(const SceneObject& object) { return *object.Find<QNObjectRecyclerDepositMe>(); }

// Holds the template by reference, so the factory must not outlive it; GetObject uses it within
// the call and does not store it.
QNObjectRecycler::Factory CopiesOf(const Template& source) {
  return [&source]() -> SceneObject& { return source.Instantiate(); };
}

}  // namespace

void QNObjectRecycler::OnCreate() {
  if (!IsNotSingleton) instance_ = this;
}

SceneObject& QNObjectRecycler::GetObject(const Template& source, bool activateRecycledObjects) {
  return GetObject(source.Name(), source, activateRecycledObjects);
}

SceneObject& QNObjectRecycler::GetObject(std::string_view recycleGroup, const Template& source,
                                         bool activateRecycledObjects) {
  return GetObject(recycleGroup, CopiesOf(source), activateRecycledObjects);
}

SceneObject& QNObjectRecycler::GetObject(std::string_view recycleGroup, const Factory& factory,
                                         bool activateRecycledObjects) {
  if (SceneObject* reused = PopObjectFromQueueByGroup(recycleGroup).Get()) {
    reused->SetActive(activateRecycledObjects);
    reused->Send(kOnRestart);
    return *reused;
  }

  SceneObject& made = factory();
  // A marker that the object brings along is left with its own recycler and group.
  if (!made.Find<QNObjectRecyclerDepositMe>()) {
    auto& marker = made.Add<QNObjectRecyclerDepositMe>();
    marker.Recycler = this;
    marker.RecyclerGroup = recycleGroup;
  }
  return made;
}

SceneObject& QNObjectRecycler::GetObjectAt(Vec3 pos, Quat rot, const Template& source, bool activateRecycledObjects) {
  return GetObjectAt(source.Name(), pos, rot, source, activateRecycledObjects);
}

SceneObject& QNObjectRecycler::GetObjectAt(std::string_view recycleGroup, Vec3 pos, Quat rot, const Template& source,
                                           bool activateRecycledObjects) {
  return GetObjectAt(recycleGroup, pos, rot, CopiesOf(source), activateRecycledObjects);
}

SceneObject& QNObjectRecycler::GetObjectAt(std::string_view recycleGroup, Vec3 pos, Quat rot, const Factory& factory,
                                           bool activateRecycledObjects) {
  SceneObject& object = GetObject(recycleGroup, factory, activateRecycledObjects);
  object.GetTransform().SetPosition(pos);
  object.GetTransform().SetRotation(rot);
  return object;
}

void QNObjectRecycler::DepositObject(std::string_view recycleGroup, SceneObject& o, bool rootRecycler) {
  // The flag is set before the message goes out, so a handler that deposits the object again ends
  // here.
  if (std::exchange(MarkerOf(o).IsDeposited, true)) return;
  o.Send(kOnDeposit);
  o.SetActive(false);
  GetQueueByGroup(recycleGroup).Enqueue(o);
  if (rootRecycler) o.SetParent(Object());
}

void QNObjectRecycler::DepositObject(SceneObject& o, bool rootRecyclerOnDeposit) {
  QNObjectRecyclerDepositMe& marker = MarkerOf(o);
  marker.RootRecyclerOnDeposit = rootRecyclerOnDeposit;
  marker.Deposit();
}

void QNObjectRecycler::DepositObject(SceneObject& o, float timeout, bool rootRecyclerOnDeposit) {
  QNObjectRecyclerDepositMe& marker = MarkerOf(o);
  // Stored now but read when the time is up, so a later deposit call with another value overrides
  // it.
  marker.RootRecyclerOnDeposit = rootRecyclerOnDeposit;
  marker.Deposit(timeout);
}

void QNObjectRecycler::DepositAllChilds(SceneObject& o, bool rootRecyclerOnDeposit) {
  // A copy, since each deposit may or may not take its child away.
  const std::vector<Ref<SceneObject>> children(o.Children().begin(), o.Children().end());
  for (const Ref<SceneObject>& child : children) {
    if (child) DepositObject(*child, rootRecyclerOnDeposit);
  }
}

void QNObjectRecycler::DespositAllChilds(SceneObject& o, bool rootRecyclerOnDeposit) {
  o.SendDown(kOnDepositAllChilds, rootRecyclerOnDeposit);
}

Generator<Ref<SceneObject>> QNObjectRecycler::EnumAllByGroup(std::string recycleGroup) {
  return Generator<Ref<SceneObject>>(&QNObjectRecycler::WalkGroup, this, std::move(recycleGroup));
}

Generator<Ref<SceneObject>> QNObjectRecycler::EnumAll() {
  return Generator<Ref<SceneObject>>(&QNObjectRecycler::WalkAll, this);
}

// The name is taken by value, so it lives in the coroutine between steps. The queue itself is
// walked, not a copy.
Generator<Ref<SceneObject>> QNObjectRecycler::WalkGroup(std::string recycleGroup) {
  for (const Ref<SceneObject>& object : GetQueueByGroup(recycleGroup)) co_yield object;
}

Generator<Ref<SceneObject>> QNObjectRecycler::WalkAll() {
  for (const auto& [group, queue] : _cachedObjects) {
    for (const Ref<SceneObject>& object : queue) co_yield object;
  }
}

Ref<SceneObject> QNObjectRecycler::PopObjectFromQueueByGroup(std::string_view recycleGroup) {
  QNQueue<Ref<SceneObject>>& queue = GetQueueByGroup(recycleGroup);
  // Objects destroyed while they waited are dropped on the way: with two such in front of a live
  // one, the third is returned and all three have left the queue.
  while (queue.Count() > 0) {
    if (const Ref<SceneObject> object = queue.Dequeue()) {
      MarkerOf(*object).IsDeposited = false;
      return object;
    }
  }
  return nullptr;
}

void QNObjectRecyclerDepositMe::Deposit() {
  if (Recycler) Recycler->DepositObject(RecyclerGroup, Object(), RootRecyclerOnDeposit);
}

// The flag is checked only when the time is up. An object given 5 seconds, deposited after 2 and
// taken again after 3 still goes back at 5.
void QNObjectRecyclerDepositMe::Deposit(float timeout) {
  CallAfter(
      timeout, [this] { Deposit(); }, "Deposit");
}

void QNObjectRecyclerDepositMe::OnDepositAllChilds(bool rootRecyclerOnDeposit) {
  RootRecyclerOnDeposit = rootRecyclerOnDeposit;
  Deposit();
}

void QNObjectRecyclerDepositMe::OnMessage(const Message& message) {
  // The argument must hold exactly a bool, or the cast throws.
  if (message.name == kOnDepositAllChilds) OnDepositAllChilds(std::any_cast<bool>(message.argument));
}

}  // namespace pomvel
