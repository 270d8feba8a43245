#pragma once

#include <memory>

#include "engine/render/painter.h"

struct SDL_Window;

namespace pomvel {

/// The way from a painter to a window's glass.
class Presenter {
 public:
  /// Uses the graphics card when there is a real one, and the processor otherwise. SDL_RENDER_DRIVER overrules the
  /// choice. The window must outlive the result.
  static std::unique_ptr<Presenter> For(SDL_Window& window);

  virtual ~Presenter() = default;

  /// In pixels, of which a high-density display has more than the window has points.
  virtual glm::ivec2 OutputSize() const = 0;
  virtual Painter& GetPainter() = 0;
  virtual void Present() = 0;
};

}  // namespace pomvel
