#pragma once

#include <filesystem>

#include "engine/base/shapes.h"
#include "engine/base/signal.h"

namespace pomvel {

class Painter;

/// The surface that the game is shown on, in pixels, with y up from the bottom left corner.
class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }
  static Rect Area() { return Rect::FromCorners({0, 0}, Size()); }
  /// 0 when it is not known.
  static float Dpi();

  /// For whoever owns the window. Sizes below one pixel count as one.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);

  /// Emitted each time a frame is drawn, after the world: the time to paint over it. Frames may run without being
  /// drawn, so nothing but the picture may depend on it.
  static Signal<Painter&>& Overlays();

  /// Writes the present frame into a PNG file once the frame is over.
  static void Capture(std::filesystem::path file);
  /// Whether `file` has been asked for and is still to be written.
  static bool IsCapturePending(const std::filesystem::path& file);
};

}  // namespace pomvel
