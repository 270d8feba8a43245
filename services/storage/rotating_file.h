#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace pomvel {

/// A file of lines that stays small: once full it becomes "NAME.1", replacing the one before, and a new one begins.
/// Each line reaches the system at once, so a killed process loses none. Lines that can't be written are dropped.
class RotatingFile {
 public:
  static constexpr std::size_t kFullSize = 1 << 20;

  explicit RotatingFile(std::filesystem::path path);

  void AppendLine(std::string line);

 private:
  void Open();

  std::filesystem::path path_;
  std::ofstream stream_;
  std::size_t size_ = 0;
};

}  // namespace pomvel
