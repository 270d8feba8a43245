/*
 * Moves pictures between PNG files and bitmaps of premultiplied pixels. Loading decodes to RGBA
 * bytes, converts them in place and lets the bitmap share ownership of SDL's surface. Saving wraps
 * the bitmap's own memory for the length of the call, without a copy. Both prepare the library
 * first.
 */
#include "engine/render/png.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <bit>
#include <mutex>
#include <span>

#include "engine/base/errors.h"
#include "engine/render/sdl_handle.h"

namespace pomvel {
namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// The library sets itself up at its first use, which is not safe from two threads at once.
void PrepareLibrary() {
  static std::once_flag once;
  std::call_once(once, IMG_Init, IMG_INIT_PNG);
}

Pixel Premultiplied(Color32 color) {
  // The two extremes need no multiplication; a clear pixel loses whatever colour it had.
  if (color.a == 0) return 0;
  if (color.a == 255) return 0xFF000000 | color.r << 16 | color.g << 8 | color.b;
  return ToPixel(color);
}

}  // namespace

Bitmap LoadPng(const std::filesystem::path& file) {
  PrepareLibrary();
  Surface surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before `reset` frees the old surface. If it fails, the handle becomes
    // null and the check below throws.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw Error(fmt::format("cannot read the picture {}: {}", file.string(), SDL_GetError()));

  // In place, because several sheets are decoded at once and each is large.
  const std::shared_ptr<SDL_Surface> owner = std::move(surface);
  // Rows may be padded, so the stride comes from the pitch and not from the width.
  const int stride = owner->pitch / static_cast<int>(sizeof(Pixel));
  const Bitmap bitmap({owner, static_cast<Pixel*>(owner->pixels)}, owner->w, owner->h, stride);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (Pixel& pixel : std::span(bitmap.Row(y), bitmap.Width())) pixel = Premultiplied(std::bit_cast<Color32>(pixel));
  }
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  PrepareLibrary();
  const int pitch = bitmap.Stride() * static_cast<int>(sizeof(Pixel));
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Row(0), bitmap.Width(), bitmap.Height(), 32, pitch,
                                                           SDL_PIXELFORMAT_XRGB8888));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Error(fmt::format("cannot write the picture {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace pomvel
