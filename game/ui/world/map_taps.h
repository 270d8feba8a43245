#pragma once

#include "engine/input/finger.h"
#include "engine/physics/collider_2d.h"

// A tap reaches a thing on the map by one of three roads, which all end in its `OnTap`: through its badge, through the
// finger-tap event that everything on the map hears, or through the frontmost collider under the finger.

namespace pomvel::game {

Vec2 WorldPointOf(const Finger& finger);
/// Whether no widget lies under the finger, or has acted on the tap and gone since.
bool IsMeantForMap(const Finger& finger);

/// Puts the selection marker on an object.
void Select(const SceneObject& object);

/// Hands taps on its collider to the building above it. Like a train's, it is deaf while a popup is open, and that is
/// why a tap which both roads deliver opens its popup only once.
class NodeClickarea final : public SceneBehaviour, public MouseDownHandler {
 public:
  void OnMouseDown() override;
};

/// Hands taps on a train to its line.
class TransportClickarea final : public SceneBehaviour, public MouseDownHandler {
 public:
  void OnMouseDown() override;
};

}  // namespace pomvel::game
