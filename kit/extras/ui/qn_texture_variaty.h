#pragma once

#include "engine/render/renderer.h"

namespace pomvel {

/// Shows one segment of a texture atlas by shifting its renderer's own material. The material's tiling must already be
/// one segment's share.
class QNTextureVariaty final : public SceneBehaviour {
 public:
  int SegmentCountX = 0;
  int SegmentCountY = 0;
  int SegmentX = 0;
  int SegmentY = 0;

  /// An index beyond the count wraps round. Does nothing while the atlas has no segments.
  void SetSegment(int x, int y) {
    if (SegmentCountX <= 0 || SegmentCountY <= 0) return;
    SegmentX = x % SegmentCountX;
    SegmentY = y % SegmentCountY;
    if (const Ref<Renderer> renderer = Object().Find<Renderer>()) {
      renderer->OwnMaterial().SetTextureOffset(Material::kMainTexture,
                                               1.f / Vec2(SegmentCountX, SegmentCountY) * Vec2(x, y));
    }
  }

  void OnStart() override { SetSegment(SegmentX, SegmentY); }
};

}  // namespace pomvel
