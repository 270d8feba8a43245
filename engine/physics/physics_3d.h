#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider_3d.h"

namespace pomvel::Physics3D {

inline constexpr int kAllLayers = ~0;

/// Whether queries see trigger colliders as well as solid ones. Off as a game begins.
bool QueriesHitTriggers();
void SetQueriesHitTriggers(bool doHit);

/// The nearest hit among the colliders whose object's layer has its bit set in `layerMask`.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  int layerMask = kAllLayers);

}  // namespace pomvel::Physics3D
