#pragma once

#include <filesystem>

namespace pomvel {

/// Where the running game reads its pictures, fonts, sounds and documents.
class ContentFolder {
 public:
  /// The nearest folder called "content" beside the program or above it, unless another has been set for this game.
  static const std::filesystem::path& Path();
  static void Set(std::filesystem::path folder);
};

}  // namespace pomvel
