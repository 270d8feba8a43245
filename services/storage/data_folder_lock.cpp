/*
 * Makes the folder if needed, opens it and takes an exclusive lock on it without waiting. The open
 * descriptor carries the lock, so it is kept for the object's whole life.
 */
#include "services/storage/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/errors.h"

namespace pomvel {
namespace {

int OpenWritableFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    const bool isWritable = access(folder.c_str(), W_OK | X_OK) == 0;
    // A folder can only be opened for reading, hence the separate test for writing. O_CLOEXEC
    // keeps programs started from the game from inheriting the lock.
    const int descriptor = isWritable ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (descriptor >= 0) return descriptor;
    error.assign(errno, std::generic_category());
  }
  throw Error(fmt::format("can't write to the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : descriptor_(OpenWritableFolder(folder)) {
  // Any other failure means a file system without locks, where playing unguarded beats not playing.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor doesn't run when the constructor throws.
    close(descriptor_);
    throw Error(fmt::format("another running game is using the data folder {}", folder.string()));
  }
}

DataFolderLock::~DataFolderLock() { close(descriptor_); }

}  // namespace pomvel
