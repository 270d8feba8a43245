/*
 * Turns the overlaps found after each physics step into began, continued and ended events by
 * comparing them with those of the step before. `OnEnable` hooks `Step` to the engine's signal;
 * `Step` collects 3D and then 2D pairs and reports the endings first.
 */
#include "engine/physics/contact_listener.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/engine.h"

namespace pomvel {

void ContactListener::OnEnable() {
  Engine::Current().physicsStepped.Connect(*this, [this] { Step(); });
}

void ContactListener::OnDisable() {
  Engine::Current().physicsStepped.Disconnect(*this);
  // Otherwise the first step after a pause would report pairs from before it as ended or
  // continued.
  overlaps_.clear();
}

template <class Collider>
void ContactListener::Collect(std::vector<Overlap>& overlaps, Phases collision, Phases trigger) const {
  for (const Ref<Collider>& own : Object().FindAll<Collider>()) {
    if (!own->IsRunning()) continue;
    for (Collider* other : Collider::Running()) {
      if (&other->Object() == &Object() || !own->Overlaps(*other)) continue;
      overlaps.push_back({{own, other}, own->IsTrigger || other->IsTrigger ? trigger : collision});
    }
  }
}

void ContactListener::Step() {
  using enum ContactEvent;
  std::vector<Overlap> now;
  Collect<Collider3D>(now, {CollisionBegan, CollisionContinued, CollisionEnded},
                      {TriggerEntered, TriggerStayed, TriggerLeft});
  Collect<Collider2D>(now, {CollisionBegan2D, CollisionContinued2D, CollisionEnded2D},
                      {TriggerEntered2D, TriggerStayed2D, TriggerLeft2D});
  // Stored before any report, so that a listener that disables itself while being told leaves the
  // list empty.
  const std::vector<Overlap> before = std::exchange(overlaps_, now);

  const auto report = [this](ContactEvent event, const Contact& contact) {
    if (IsRunning()) Log::Guard([&] { OnContact(event, contact); });
  };
  for (const Overlap& old : before) {
    // The phases are compared too, so a pair that turns from collision to trigger ends as one and
    // begins as the other.
    if (std::ranges::count(now, old) == 0) report(old.phases.ended, old.contact);
  }
  for (const Overlap& overlap : now) {
    report(std::ranges::count(before, overlap) == 0 ? overlap.phases.began : overlap.phases.continued, overlap.contact);
  }
}

}  // namespace pomvel
