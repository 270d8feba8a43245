#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/scene_behaviour.h"

namespace pomvel::game {

/// In the editor, draws a track with a bead that runs to and fro on it.
class PolylineGizmo final : public SceneBehaviour {
 public:
  pomvel::Color Color = colors::kMagenta;
  /// Relative to the object.
  std::vector<Vec3> Points;

  void OnDrawGizmos() override;
};

}  // namespace pomvel::game
