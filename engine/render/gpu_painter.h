#pragma once

#include "engine/render/painter.h"
#include "engine/render/scaled_copies.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pomvel {

/// Paints through one of SDL's accelerated renderers. Each region is a texture of its own, at the reduction that suits
/// its size on screen, so the picture is the one that `SoftwarePainter` gives.
class GpuPainter final : public Painter {
 public:
  using Painter::Draw;

  /// The renderer must outlive the painter.
  explicit GpuPainter(SDL_Renderer& renderer);

  /// Whether the renderer can blend premultiplied colours.
  static bool CanUse(SDL_Renderer& renderer);

  void Begin(Color background) override;
  void Draw(const Quad& quad) override;
  void SetClip(const Rect& clip) override;

 private:
  static constexpr std::int64_t kUploadsBudget = 96 << 20;
  static constexpr std::int64_t kReductionsBudget = 8 << 20;

  SDL_Texture* Uploaded(const Quad& quad);

  SDL_Renderer& renderer_;
  bool isAllClipped_ = false;
  ScaledCopies reductions_{kReductionsBudget};
  CopyCache<std::shared_ptr<SDL_Texture>> uploads_{kUploadsBudget};
};

}  // namespace pomvel
