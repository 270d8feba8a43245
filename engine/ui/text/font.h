#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pomvel::ui {

/// How much of each pixel a character covers, row by row from the top.
struct Coverage {
  int width = 0;
  int height = 0;
  /// From the pen on the baseline to the top left corner, with y up.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> pixels;
};

/// A typeface from the content folder. One that can't be read is logged once, and its text takes room but does not
/// show. A character that it lacks stands as a question mark.
class Font {
 public:
  /// By its file's name without the extension. It lasts as long as the game.
  static Font& Named(std::string_view name);

  explicit Font(const std::filesystem::path& file);
  ~Font();

  /// In ems.
  float Advance(char32_t character);
  /// At `size` pixels to the em. With an outline, a stroke that reaches that many pixels beyond the character's edge.
  Coverage Rasterize(char32_t character, int size, int outline);

 private:
  class Face;

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace pomvel::ui
