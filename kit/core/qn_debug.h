#pragma once

#include <array>
#include <cstdlib>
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

  static const Sample& ProfileSample(std::string_view /*id*/) { return sample; }

 private:
  static constexpr Sample sample{};
};

}  // namespace pomvel
