/*
 * Rasterizes characters on demand and packs them into texture pages for reuse. Find rounds a
 * request to a key counted in samples; on a miss, Make rasterizes at the larger scale, applies the
 * shift, averages down and uploads to the last page. Reserve fills a page in rows from the top.
 * When the pages run out the whole cache starts over, so a glyph returned by Find must not be held
 * across later calls.
 */
#include "engine/ui/text/glyph_cache.h"

#include "engine/base/per_game.h"
#include "engine/ui/text/font.h"

namespace pomvel::ui {
namespace {

/// Characters are rasterized this many times too large and averaged down, which allows sizes and positions between
/// whole pixels.
constexpr int kSamples = 4;
constexpr int kPhases = 2;
constexpr int kPageSize = 512;
constexpr std::size_t kMostPages = 8;
constexpr float kLargestSize = 256;

// Rounds down for negative samples too: -1 and -4 both give pixel -1, and -5 gives -2. Plain
// division would put -1 into pixel 0.
int PixelOf(int sample) { return (sample >= 0 ? sample : sample - kSamples + 1) / kSamples; }

Coverage AveragedDown(const Coverage& fine) {
  // With y down, the baseline lies between two rows of pixels.
  const int left = PixelOf(fine.left);
  const int top = PixelOf(-fine.top);
  // Counts the pixels touched, from the first sample's to the last's. Samples 3 to 8 touch pixels
  // 0 to 2, so the width is 3.
  Coverage coarse{PixelOf(fine.left + fine.width - 1) - left + 1, PixelOf(fine.height - fine.top - 1) - top + 1, left,
                  -top};
  std::vector<int> sums(coarse.width * coarse.height);
  for (int y = 0; y < fine.height; ++y) {
    int* row = &sums[(PixelOf(y - fine.top) - top) * coarse.width];
    for (int x = 0; x < fine.width; ++x) row[PixelOf(fine.left + x) - left] += fine.pixels[y * fine.width + x];
  }
  // A full pixel sums to 16 times 255, which comes back to 255. Pixels partly outside the fine
  // coverage count the rest as empty.
  for (const int sum : sums) coarse.pixels.push_back(static_cast<std::uint8_t>(sum / (kSamples * kSamples)));
  return coarse;
}

}  // namespace

GlyphCache& GlyphCache::Current() {
  static PerGame<GlyphCache> cache;
  return *cache;
}

const Glyph& GlyphCache::Find(Font& font, char32_t character, float size, float outline, float phase) {
  // Rounds to the nearest quarter pixel, so near sizes share a glyph: 12.3 becomes 49 samples, or
  // 12.25 pixels.
  const auto samples = [](float pixels) { return Truncate(std::min(pixels, kLargestSize) * kSamples + 0.5f); };
  // A phase of 0.5 becomes a shift of 2 samples, half a pixel; a smaller one becomes 0.
  const Key key{&font, character, samples(size), samples(outline), Truncate(phase * kPhases) * kSamples / kPhases};
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // Made before the map is touched, because Make may empty the whole cache, and an entry added
  // earlier would go with it.
  const Glyph glyph = Make(key);
  return glyphs_[key] = glyph;
}

std::size_t GlyphCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<Font*>{}(key.font);
  for (const int part : {static_cast<int>(key.character), key.size, key.outline, key.shift}) hash = hash * 8191 + part;
  return hash;
}

Glyph GlyphCache::Make(const Key& key) {
  Coverage fine = key.font->Rasterize(key.character, key.size, key.outline);
  // A character without ink, such as a space, gets an empty glyph, which Find stores like any
  // other.
  if (fine.pixels.empty()) return {};
  fine.left += key.shift;
  const Coverage coverage = AveragedDown(fine);
  if (std::max(coverage.width, coverage.height) > kPageSize) return {};

  const TexelRect region = Reserve(coverage.width, coverage.height);
  pages_.back().Update(region, coverage.pixels);
  // The offset is to the bottom left corner, with y up: a top of 9 and a height of 12 put it 3
  // below the baseline.
  return {&pages_.back(), region, Vec2(coverage.left, coverage.top - coverage.height)};
}

TexelRect GlyphCache::Reserve(int width, int height) {
  // The next row starts below the tallest glyph of this one.
  if (row_.width + width > kPageSize) row_ = {.y = row_.y + row_.height};
  if (pages_.empty() || row_.y + height > kPageSize) {
    // Resets the glyph table along with the pages, since its entries point into them.
    if (pages_.size() == kMostPages) *this = {};
    pages_.emplace_back(kPageSize, kPageSize);
    row_ = {};
  }
  const TexelRect region{row_.width, row_.y, width, height};
  row_.width += width;
  row_.height = std::max(row_.height, height);
  return region;
}

}  // namespace pomvel::ui
