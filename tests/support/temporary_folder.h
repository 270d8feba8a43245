#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/base/guid.h"

namespace pomvel {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() { std::filesystem::create_directories(path_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

  /// Makes or replaces a file, and the folders on the way to it.
  void Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << text;
  }

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("pomvel-" + Guid::New().ToString());
};

}  // namespace pomvel
