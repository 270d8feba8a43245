/*
 * Appends lines to one file and flushes each, keeping a byte count that tells when to move the
 * file aside and where to cut it back after a failed write.
 */
#include "services/storage/rotating_file.h"

namespace pomvel {

RotatingFile::RotatingFile(std::filesystem::path path) : path_(std::move(path)) { Open(); }

void RotatingFile::AppendLine(std::string line) {
  line += '\n';
  // Without the test for 0, a line longer than kFullSize would rename an empty file over the
  // previous one.
  if (size_ > 0 && size_ + line.size() > kFullSize) {
    std::error_code error;
    std::filesystem::rename(path_, std::filesystem::path(path_) += ".1", error);
    // Open() appends, so a full file that couldn't be renamed has to go.
    if (error) std::filesystem::remove(path_, error);
    Open();
  }
  if (stream_.write(line.data(), std::ssize(line)).flush()) {
    size_ += line.size();
    return;
  }

  // The disk is full. Half a line would spoil the next one too.
  stream_.close();
  std::error_code ignored;
  std::filesystem::resize_file(path_, size_, ignored);
  Open();
}

void RotatingFile::Open() {
  stream_ = std::ofstream(path_, std::ios::binary | std::ios::app);
  std::error_code error;
  size_ = std::filesystem::file_size(path_, error);
  if (error) size_ = 0;
}

}  // namespace pomvel
