/*
 * Holds pixels that are either made in memory or decoded from a PNG file through a future.
 * Pixels() collects the decoded file on first use, and Write calls it before changing anything.
 * Each change takes a new revision from a counter shared by all textures.
 */
#include "engine/render/texture.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/per_game.h"
#include "engine/render/png.h"

namespace pomvel {
namespace {

PerGame<bool> isDecodingAhead;

/// Goes on counting from game to game, because a painter may outlive one.
std::uint64_t NextRevision() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(int width, int height) : pixels_(width, height), revision_(NextRevision()) {}

// A deferred decode runs inside the first call of Pixels(), on the caller's thread.
Texture::Texture(std::filesystem::path file)
    : decoding_(std::async(*isDecodingAhead ? std::launch::async : std::launch::deferred, LoadPng, std::move(file))),
      revision_(NextRevision()) {}

void Texture::DecodeAhead() { *isDecodingAhead = true; }

void Texture::Write(const TexelRect& region, const auto& texels, const auto& toPixel) {
  // Fetching the pixels first finishes a pending decode, which would otherwise overwrite the
  // update later.
  const Bitmap target = Pixels().Crop(region);
  if (target.Whole().Area() != region.Area() || std::ssize(texels) != region.Area()) {
    throw ArgumentError("the texels do not fit the texture's region");
  }
  auto texel = texels.begin();
  for (int y = 0; y < target.Height(); ++y) {
    for (Pixel& pixel : std::span(target.Row(y), target.Width())) pixel = toPixel(*texel++);
  }
  revision_ = NextRevision();
}

void Texture::Update(const TexelRect& region, std::span<const Color32> texels) { Write(region, texels, ToPixel); }

void Texture::Update(const TexelRect& region, std::span<const std::uint8_t> coverage) {
  // Repeats the coverage in all four bytes, which is premultiplied white: 0x80 becomes 0x80808080.
  Write(region, coverage, [](Pixel alpha) { return alpha * 0x01010101; });
}

const Bitmap& Texture::Pixels() const {
  // Taking the result makes the future invalid even when it throws, so a bad file is tried only
  // once.
  if (decoding_.valid()) Log::Guard([this] { pixels_ = decoding_.get(); });
  return pixels_;
}

}  // namespace pomvel
