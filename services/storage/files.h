#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pomvel {

/// Nothing unless `file` is an ordinary file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Tells one state of a file from the next. A missing file has the default stamp.
struct FileStamp {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;

  static FileStamp Of(const std::filesystem::path& file);

  bool operator==(const FileStamp&) const = default;
};

}  // namespace pomvel
