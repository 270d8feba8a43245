#pragma once

#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/scene/scene_object.h"

namespace pomvel {

// clang-format off
enum class ContactEvent {
  CollisionBegan,   CollisionContinued,   CollisionEnded,   TriggerEntered,   TriggerStayed,   TriggerLeft,
  CollisionBegan2D, CollisionContinued2D, CollisionEnded2D, TriggerEntered2D, TriggerStayed2D, TriggerLeft2D,
  CharacterHit,
};

constexpr auto EnumNames(ContactEvent) {
  return Names(
      "CollisionBegan",   "CollisionContinued",   "CollisionEnded",   "TriggerEntered",   "TriggerStayed",   "TriggerLeft",
      "CollisionBegan2D", "CollisionContinued2D", "CollisionEnded2D", "TriggerEntered2D", "TriggerStayed2D", "TriggerLeft2D",
      "CharacterHit");
}
// clang-format on

/// Two shapes that touch. Either may be gone by the time the contact is reported to have ended.
struct Contact {
  /// The listening object's collider, or its character controller.
  Ref<SceneBehaviour> own;
  Ref<SceneBehaviour> other;

  /// Names the other collider.
  std::string ToString() const { return other ? other->ToString() : "(destroyed)"; }
};

/// A behaviour that hears, after each physics step, how its object's colliders overlap those of other objects. A pair
/// with a trigger in it makes trigger events and any other pair collisions; nothing is pushed apart. Only listeners
/// look for overlaps, so a scene without one pays nothing.
class ContactListener : public SceneBehaviour {
 public:
  virtual void OnContact(ContactEvent event, const Contact& contact) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// What a kind of contact is called as it begins, lasts and ends.
  struct Phases {
    ContactEvent began, continued, ended;

    bool operator==(const Phases&) const = default;
  };

  struct Overlap {
    Contact contact;
    Phases phases;

    bool operator==(const Overlap& that) const {
      return contact.own == that.contact.own && contact.other == that.contact.other && phases == that.phases;
    }
  };

  template <class Collider>
  void Collect(std::vector<Overlap>& overlaps, Phases collision, Phases trigger) const;
  void Step();

  std::vector<Overlap> overlaps_;
};

}  // namespace pomvel
