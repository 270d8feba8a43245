#include "kit/extras/debug/qn_debug_helper.h"

#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/scene/scene.h"
#include "kit/extras/clocks.h"

namespace pomvel {

void QNDebugHelper::Add(Vec3 a, Vec3 b, Color color, float time) {
  if (!instance) {
    const Ref<Camera> camera = Camera::Main() ? Camera::Main() : Scene::Current().Find<Camera>();
    if (!camera) return;
    instance = camera->Object().Add<QNDebugHelper>();
  }
  const DebugLine line{a, b, color, ScaledTime() + time};
  if (instance->freeIdxs.Count() > 0) {
    instance->lines[instance->freeIdxs.Dequeue()] = line;
  } else {
    instance->lines.Add(line);
  }
}

void QNDebugHelper::OnStart() {
  if (!LineMat) LineMat = Material::Load(Material::kDebugLines);
}

void QNDebugHelper::Draw() {
  if (!LineMat) return;
  const float now = ScaledTime();
  bool hasDrawn = false;
  for (int i = 0; i < lines.Count(); ++i) {
    DebugLine& line = lines[i];
    if (line.invalid) continue;
    if (now < line.deathTime) {
      Gizmos::SetColor(line.color * LineMat->tint);
      Gizmos::DrawLine(line.a, line.b);
      hasDrawn = true;
    } else {
      freeIdxs.Enqueue(i);
      line.invalid = true;
    }
  }
  if (hasDrawn) return;
  lines.Clear();
  freeIdxs.Clear();
}

}  // namespace pomvel
