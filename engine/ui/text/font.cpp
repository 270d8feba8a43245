/*
 * Reads typefaces through SDL_ttf and turns their characters into advances and coverage maps.
 * Named keeps one Font per name, and a Font owns a Face, which wraps the library's handle. The
 * handle has one current size and outline, so measuring and rendering both set them through Select
 * first. Rasterize measures the bare character, renders it with its outline, crops it to the ink,
 * and then works out from the metrics where that ink lies.
 */
#include "engine/ui/text/font.h"

#include <SDL_ttf.h>

#include "engine/base/content_folder.h"
#include "engine/base/log.h"
#include "engine/base/per_game.h"
#include "engine/base/strings.h"

namespace pomvel::ui {
namespace {

/// Large enough for whole pixels to measure well.
constexpr int kMeasuringSize = 1000;
constexpr float kAdvanceWithoutFace = 0.55f;

/// The alpha of the inked part of a 32-bit surface.
Coverage Ink(const SDL_Surface& surface) {
  // Rows lie pitch bytes apart, which can be more than four times the width, so the row is found
  // in bytes and the pixel in 32-bit steps. Alpha is the top byte.
  const auto alphaAt = [&](int x, int y) {
    const auto* row = static_cast<const std::byte*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
  };
  // The bounds start inside out. If no pixel has ink they stay so, the size below comes out as 0
  // by 0, and the copying loops don't run.
  int left = surface.w, top = surface.h, right = 0, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      // Right and bottom are one past the last inked pixel, so plain differences give the size.
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  Coverage ink{std::max(right - left, 0), std::max(bottom - top, 0)};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) ink.pixels.push_back(alphaAt(x, y));
  }
  return ink;
}

}  // namespace

class Font::Face {
 public:
  struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
  };

  explicit Face(const std::filesystem::path& file) {
    // SDL_ttf counts these calls, so every Face pairs its own with the TTF_Quit in its destructor,
    // whether or not the font opened.
    TTF_Init();
    font_ = TTF_OpenFont(file.c_str(), kMeasuringSize);
    // Hinting would pull the shapes to whole pixels and make their proportions vary with the size.
    if (font_) TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }

  bool IsOpen() const { return font_ != nullptr; }

  Metrics Measure(char32_t character, int size) {
    Metrics metrics;
    // Measured without the outline, which Rasterize adds to the metrics itself.
    Select(size, 0);
    TTF_GlyphMetrics32(font_, Provided(character), &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
  }

  Coverage Render(char32_t character, int size, int outline) {
    Select(size, outline);
    // The surface belongs to the caller and is freed on return. If rendering fails it is null, and
    // the coverage is empty.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font_, Provided(character), {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? Ink(*surface) : Coverage{};
  }

 private:
  Uint32 Provided(char32_t character) const { return TTF_GlyphIsProvided32(font_, character) ? character : '?'; }

  void Select(int size, int outline) {
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    if (TTF_GetFontOutline(font_) != outline) TTF_SetFontOutline(font_, outline);
  }

  TTF_Font* font_;
  // Matches the size the font was opened at, so measuring at that size first needs no switch.
  int size_ = kMeasuringSize;
};

Font& Font::Named(std::string_view name) {
  static PerGame<StringMap<Font>> fonts;
  // A font that failed to open is kept as well, so asking for it again neither reads the file nor
  // logs a second time.
  if (const auto found = fonts->find(name); found != fonts->end()) return found->second;
  const std::string key(name);
  return fonts->try_emplace(key, ContentFolder::Path() / "Fonts" / (key + ".ttf")).first->second;
}

Font::Font(const std::filesystem::path& file) : face_(std::make_unique<Face>(file)) {
  if (!face_->IsOpen()) Log::Error("cannot read the font " + file.string() + ": " + TTF_GetError());
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
  if (!face_->IsOpen()) return kAdvanceWithoutFace;
  const auto [advance, isNew] = advances_.try_emplace(character);
  // Measured on the first request only. An advance of 620 pixels at 1000 to the em is stored as
  // 0.62.
  if (isNew) advance->second = static_cast<float>(face_->Measure(character, kMeasuringSize).advance) / kMeasuringSize;
  return advance->second;
}

Coverage Font::Rasterize(char32_t character, int size, int outline) {
  if (!face_->IsOpen() || size < 1) return {};
  const Face::Metrics metrics = face_->Measure(character, size);
  Coverage coverage = face_->Render(character, size, outline);
  // The outline moves the corner out on both sides: with an outline of 3, a left of 2 becomes -1
  // and a top of 10 becomes 13.
  coverage.left = metrics.left - outline;
  coverage.top = metrics.top + outline;
  return coverage;
}

}  // namespace pomvel::ui
