/*
 * Turns each motion into a clip, a pose function of the seconds played, and hands it to the
 * widget's animator. Rises and FadesIn give their clips a length; the others give none and work
 * from the running time. Rises and Bobs both set Nudge rather than add to it, so on one widget
 * they would overwrite each other.
 */
#include "game/scenes/theme/motions.h"

#include <numbers>

#include "engine/ui/animator.h"
#include "engine/ui/group.h"

namespace pomvel::game {
namespace {

using ui::RectTransform;

constexpr float kRiseSeconds = 0.22f;
constexpr float kFadeSeconds = 0.12f;
constexpr float kSwingSeconds = 1;
constexpr float kSwell = 0.07f;

Step Plays(ui::Clip clip) {
  // Shares one animator, so that a widget can have several motions.
  return [clip](SceneObject& object) { theme::FindOrAdd<ui::Animator>(object).Add(clip); };
}

/// From 0 to 1 and back, again and again.
float Swing(float seconds) { return (1 - std::cos(seconds / kSwingSeconds * 2 * std::numbers::pi_v<float>)) / 2; }

}  // namespace

Step Rises(float distance) {
  const auto pose = [=](RectTransform& widget, float seconds) {
    // Fast at first, then slowing: a distance of 100 leaves -12.5 at half time and 0 at the end.
    widget.Nudge.y = -distance * std::pow(1 - seconds / kRiseSeconds, 3.f);
  };
  return Plays({pose, kRiseSeconds});
}

Step FadesIn() {
  const auto pose = [](RectTransform& widget, float seconds) {
    widget.Object().Find<ui::Group>()->Alpha = seconds / kFadeSeconds;
  };
  return [=](SceneObject& object) {
    // The pose dereferences the group, so it must be there before the clip plays.
    theme::FindOrAdd<ui::Group>(object);
    Plays({pose, kFadeSeconds})(object);
  };
}

Step Pulses() {
  return Plays({[](RectTransform& widget, float seconds) {
    // Goes from full size to 1.07 at half a second and back by the full second.
    widget.GetTransform().SetLocalScale({Vec2(1 + kSwell * Swing(seconds)), 1});
  }});
}

Step Spins(float turnsPerSecond) {
  return Plays({[=](RectTransform& widget, float seconds) {
    // The minus makes it clockwise; 0.05 turns per second is 18 degrees per second.
    widget.GetTransform().SetLocalRotation(EulerRotation({0, 0, -360 * turnsPerSecond * seconds}));
  }});
}

Step Bobs(Vec2 reach, std::string flag) {
  const auto pose = [=](RectTransform& widget, float seconds) {
    widget.Nudge = widget.GetTransform().Rotation() * Vec3(reach * Swing(seconds), 0);
  };
  return Plays({.pose = pose, .flag = std::move(flag)});
}

}  // namespace pomvel::game
