#pragma once

#include <array>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/base/color.h"

namespace pomvel {

/// What the kit's debugging aids share.
class QNDebug {
 public:
  /// Marks a section for a profiler. None is attached, so it measures nothing.
  class Sample {
   public:
    void Dispose() const {}
  };

  static constexpr std::array Colors{colors::kRed,   colors::kBlue,    colors::kCyan,
                                     colors::kGreen, colors::kMagenta, colors::kYellow};
  static inline bool IsDebugVisible = true;

  /// A colour of the palette for any number; its sign makes no difference.
  static Color GetColor(int index) { return Colors[std::abs(index % std::ssize(Colors))]; }

  // Shapes that stay in the picture for some seconds of scaled time, if added while `IsDebugVisible`. They are drawn by
  // the kit's extras, which a caller must link.
  static void DrawLine(Vec3 a, Vec3 b, Color color, float time);
  /// From each point to the next, and not back to the first.
  static void DrawLines(std::span<const Vec3> points, Color color, float duration);
  static void DrawSphere(Vec3 position, float radius, Color color, float time);
  /// Its top and bottom are crossed.
  static void DrawCube(Vec3 center, Vec3 size, Color color, float duration);

  static const Sample& ProfileSample(std::string_view /*id*/) { return sample; }

 private:
  static constexpr Sample sample{};
};

}  // namespace pomvel
