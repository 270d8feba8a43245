#include "kit/extras/debug/qn_debug_mesh.h"

#include <algorithm>

#include "engine/render/gizmos.h"
#include "engine/render/renderer.h"

namespace pomvel {
namespace {

constexpr float kBoneRadius = 0.025f;
constexpr float kColorCubeSide = 0.025f;
constexpr float kVertexRadius = 0.01f;
constexpr float kNormalLength = 0.02f;

void DrawBones(const SkinnedMeshRenderer& renderer) {
  Gizmos::SetColor(colors::kMagenta);
  for (const Ref<SceneObject>& bone : renderer.bones) {
    if (!bone) continue;
    const Vec3 position = bone->GetTransform().Position();
    Gizmos::DrawSphere(position, kBoneRadius);
    if (bone->Parent()) Gizmos::DrawLine(position, bone->Parent()->GetTransform().Position());
  }
}

}  // namespace

void QNDebugMesh::OnDrawGizmos() {
  std::shared_ptr<Mesh> mesh;
  if (const Ref<SkinnedMeshRenderer> skinned = Object().Find<SkinnedMeshRenderer>()) {
    mesh = skinned->mesh;
    if (ShowBones) DrawBones(*skinned);
  }
  if (const Ref<MeshHolder> holder = Object().Find<MeshHolder>()) mesh = holder->mesh;
  if (mesh) Draw(*mesh);
}

void QNDebugMesh::Draw(const Mesh& mesh) const {
  const auto placed = [&](std::size_t i) {
    return DoNotTransform ? mesh.vertices[i] : GetTransform().TransformPoint(mesh.vertices[i]);
  };
  const std::size_t count = mesh.vertices.size();

  if (ShowVertexColors) {
    for (std::size_t i = 0; i < std::min(count, mesh.colors.size()); ++i) {
      Gizmos::SetColor(mesh.colors[i]);
      Gizmos::DrawCube(placed(i), Vec3(kColorCubeSide));
    }
  }
  Gizmos::SetColor(colors::kMagenta);
  if (ShowVertex) {
    for (std::size_t i = 0; i < count; ++i) Gizmos::DrawSphere(placed(i), kVertexRadius);
  }
  if (ShowNormals) {
    for (std::size_t i = 0; i < std::min(count, mesh.normals.size()); ++i) {
      Gizmos::DrawRay(placed(i), mesh.normals[i] * kNormalLength);
    }
  }
}

}  // namespace pomvel
