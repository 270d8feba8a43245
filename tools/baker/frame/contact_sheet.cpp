/*
 * Lays sprites out in rows, wrapping at a fixed width, and draws each one scaled with its name
 * under it. A first pass only measures, since the sheet's height is known once every cell has a
 * place; a second draws at the stored positions.
 */
#include "tools/baker/frame/contact_sheet.h"

#include <algorithm>

namespace pomvel::baker {
namespace {

constexpr int kWidth = 1800;
constexpr int kGap = 8;
constexpr int kLabelHeight = 11;
constexpr int kLetterWidth = 6;
constexpr Colour kBackground = Rgb(0xA9C79B);

}  // namespace

Image ContactSheet(const std::vector<Sprite>& sprites, float zoom) {
  // The middle of each sprite's upper edge.
  std::vector<ivec2> tops;
  ivec2 pen(kGap), extent(2 * kGap);
  for (const auto& [picture, image] : sprites) {
    const ivec2 size = vec2(picture.size) * zoom;
    const ivec2 cell(std::max(size.x, int(picture.name.size()) * kLetterWidth) + kGap, size.y + kLabelHeight + kGap);
    // A new row starts below everything placed so far, because extent.y is the lowest edge
    // reached. A cell that ends at exactly 1800 still fits.
    if (pen.x + cell.x > kWidth) pen = {kGap, extent.y};
    tops.push_back({pen.x + cell.x / 2, pen.y});
    extent = glm::max(extent, pen + cell);
    pen.x += cell.x;
  }

  Image sheet(extent);
  Canvas canvas(sheet);
  canvas.Fill(Rect({0, 0}, extent), kBackground);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const ivec2 size = vec2(sprites[i].picture.size) * zoom;
    canvas.Text(sprites[i].picture.name, tops[i] + ivec2(0, size.y + kLabelHeight / 2 + 2), kLabelHeight, kChocolate);
    canvas.Scoped([&] {
      canvas.Translate(tops[i] - ivec2(size.x / 2, 0));
      canvas.Scale(vec2(zoom));
      canvas.Draw(sprites[i].image, {0, 0});
    });
  }
  return sheet;
}

}  // namespace pomvel::baker
