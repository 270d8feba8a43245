#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel {

struct Mesh;

/// Shows the insides of its object's mesh as gizmos, in the editor.
class QNDebugMesh final : public SceneBehaviour {
 public:
  bool ShowVertex = false;
  bool ShowNormals = false;
  bool ShowBones = false;
  bool ShowVertexColors = false;
  /// Takes the vertices for world positions.
  bool DoNotTransform = false;

  void OnDrawGizmos() override;

 private:
  void Draw(const Mesh& mesh) const;
};

}  // namespace pomvel
