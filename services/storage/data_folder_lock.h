#pragma once

#include <filesystem>

namespace pomvel {

/// Keeps a data folder to one running game. The lock is on the folder itself: it leaves no file behind, and goes with
/// the process however that ends.
class DataFolderLock {
 public:
  /// Makes the folder when it is missing. Throws `Error` when it can't be written or is held already.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor_;
};

}  // namespace pomvel
