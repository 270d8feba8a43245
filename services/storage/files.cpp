/*
 * Reads whole files and stamps their state, reporting trouble through the result instead of by
 * throwing file system errors.
 */
#include "services/storage/files.h"

#include <fstream>

namespace pomvel {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string text(size, '\0');
  // A file that shrank since its size was taken ends the read early and counts as unreadable.
  if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
  return text;
}

FileStamp FileStamp::Of(const std::filesystem::path& file) {
  std::error_code error;
  const FileStamp stamp{std::filesystem::last_write_time(file, error), std::filesystem::file_size(file, error)};
  return error ? FileStamp{} : stamp;
}

}  // namespace pomvel
