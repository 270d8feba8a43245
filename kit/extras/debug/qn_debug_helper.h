#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "kit/core/qn_list.h"
#include "kit/core/qn_queue.h"

namespace pomvel {

/// Sits on a camera and draws the segments of `QNDebug`'s shapes until their time is up. An expired segment's slot is
/// used again, so a steady stream of them allocates nothing. Segments expire only in frames that are drawn.
class QNDebugHelper final : public SceneBehaviour {
 public:
  /// Without one, nothing is drawn.
  std::shared_ptr<Material> LineMat;

  /// Puts a helper on a camera when there is none yet. Without a camera the segment is dropped.
  static void Add(Vec3 a, Vec3 b, Color color, float time);

  void OnStart() override;
  void OnCameraRendered() override { Draw(); }
  void OnDrawGizmos() override { Draw(); }

 private:
  struct DebugLine {
    Vec3 a;
    Vec3 b;
    Color color;
    float deathTime = 0;
    bool invalid = false;
  };

  void Draw();

  static inline Ref<QNDebugHelper> instance;

  QNList<DebugLine> lines;
  QNQueue<int> freeIdxs;
};

}  // namespace pomvel
