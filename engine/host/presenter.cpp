/*
 * Gives an SDL window one of two paths from a painter to the screen. `For` tries an accelerated
 * renderer and falls back to a bitmap painted by the processor. A caller reads the output size,
 * draws with the painter and then calls `Present`, which either presents the renderer or converts
 * the bitmap into the window's surface.
 */
#include "engine/host/presenter.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "engine/base/strings.h"
#include "engine/render/gpu_painter.h"
#include "engine/render/sdl_handle.h"
#include "engine/render/software/software_painter.h"

namespace pomvel {
namespace {

using Renderer = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;

class GpuPresenter final : public Presenter {
 public:
  explicit GpuPresenter(Renderer renderer) : renderer_(std::move(renderer)), painter_(*renderer_) {}

  glm::ivec2 OutputSize() const override {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
  }
  Painter& GetPainter() override { return painter_; }
  void Present() override { SDL_RenderPresent(renderer_.get()); }

 private:
  // Declared before the painter, which is built on it: members are destroyed in reverse order, so
  // the renderer outlives its painter.
  Renderer renderer_;
  GpuPainter painter_;
};

class SoftwarePresenter final : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Window& window) : window_(window) {
    // Or SDL would load an emulated graphics card after all, just to copy the picture. Only X11 can do without.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }

  glm::ivec2 OutputSize() const override {
    const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    return surface ? glm::ivec2(surface->w, surface->h) : glm::ivec2(0);
  }
  Painter& GetPainter() override { return painter_; }

  void Present() override {
    const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    if (!surface) return;
    // `SDL_ConvertPixels` knows nothing of the surface's bounds, so the picture is cropped to the
    // surface as it is now, which may have been resized since the painting.
    const Bitmap picture = painter_.Picture().Crop({0, 0, surface->w, surface->h});
    SDL_ConvertPixels(picture.Width(), picture.Height(), SDL_PIXELFORMAT_XRGB8888, picture.Row(0),
                      picture.Stride() * static_cast<int>(sizeof(Pixel)), surface->format->format, surface->pixels,
                      surface->pitch);
    SDL_UpdateWindowSurface(&window_);
  }

 private:
  SDL_Window& window_;
  SoftwarePainter painter_;
};

/// Asked first, because merely loading an emulated graphics card takes a hundred megabytes.
bool HasGraphicsDevice() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, [](const char* device) {
    std::error_code ignored;
    // With an error code, a path that can't be examined counts as absent instead of throwing.
    return std::filesystem::exists(device, ignored);
  });
}

/// Whether the current OpenGL context is one that runs on the processor.
bool IsEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && (Contains(name, "llvmpipe") || Contains(name, "softpipe"));
}

}  // namespace

std::unique_ptr<Presenter> Presenter::For(SDL_Window& window) {
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A driver named in the hint decides alone: "software" skips the card, and another name tries it
  // even if no device was found.
  if (chosen ? chosen != std::string_view("software") : HasGraphicsDevice()) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Renderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // A named driver may be an emulated one. A renderer turned down here is destroyed at the end
    // of this block, before the software path asks for the window's surface, because SDL doesn't
    // allow both on one window.
    if (renderer && GpuPainter::CanUse(*renderer) && (chosen || !IsEmulated())) {
      return std::make_unique<GpuPresenter>(std::move(renderer));
    }
  }
  return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace pomvel
