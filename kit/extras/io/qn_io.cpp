/*
 * Copies streams, makes directories, turns absolute paths and file URIs into normalized paths, and
 * lists files below a directory lazily, reading each directory as the walk reaches it.
 */
#include "kit/extras/io/qn_io.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

#include "kit/extras/io/lower_case.h"

namespace pomvel::QNIO {
namespace {

namespace fs = std::filesystem;

/// A malformed escape stands for itself, and so does "%00", which would cut a path short.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must exist and both must parse: "%20" becomes a space, but "%4G" stops after one
    // digit and stays as it is. Output is not decoded again, so "%2541" gives "%41".
    const bool isEscape = text[i] == '%' && i + 2 < text.size() &&
                          std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2 && byte != 0;
    plain += isEscape ? static_cast<char>(byte) : text[i];
    if (isEscape) i += 2;
  }
  return plain;
}

std::string LocalPath(std::string_view uri) {
  if (uri.starts_with('/')) return std::string(uri);
  for (const std::string_view root : {"file:///", "file://localhost/"}) {
    if (ToLower(uri).starts_with(root)) return Unescape(uri.substr(0, uri.find_first_of("?#")).substr(root.size() - 1));
  }
  throw FormatError("neither an absolute path nor a file URI: " + std::string(uri));
}

/// `trail` leads from the root of the walk down to the directory whose subdirectories are wanted.
Generator<std::string> FilesBelow(std::vector<fs::path> trail) {
  for (const fs::directory_entry& directory : fs::directory_iterator(trail.back())) {
    // Compares the directories themselves, since a link reaches the same one under another path.
    const auto isThisOne = [&](const fs::path& walked) { return fs::equivalent(walked, directory); };
    if (!directory.is_directory() || std::ranges::any_of(trail, isThisOne)) continue;
    for (const fs::directory_entry& file : fs::directory_iterator(directory)) {
      if (!file.is_directory()) co_yield file.path().string();
    }
    trail.push_back(directory);
    for (std::string& file : FilesBelow(trail)) co_yield std::move(file);
    trail.pop_back();
  }
}

}  // namespace

void StreamCopyTo(std::istream& source, std::ostream& destination, int bufferSize) {
  if (bufferSize < 0) throw ArgumentOutOfRangeError("bufferSize");
  std::vector<char> buffer(bufferSize);
  // The last read may fail and still deliver bytes, so the count decides: 10 bytes through a
  // buffer of 4 go as 4, 4 and 2.
  while (source.read(buffer.data(), bufferSize).gcount() > 0) {
    if (!destination.write(buffer.data(), source.gcount())) throw std::ios_base::failure("cannot write the stream");
  }
  // Running out of input sets both flags; failure without the end of file is a real error.
  if (source.fail() && !source.eof()) throw std::ios_base::failure("cannot read the stream");
}

void EnsurePath(const fs::path& path) { fs::create_directories(path); }

std::string NormalizePath(std::string_view path) {
  // Works on the text alone and does not consult the disk: "/a/./b/../c/" becomes "/a/c/", and the
  // loop then drops the slash.
  std::string normal = fs::path(LocalPath(path)).lexically_normal();
  while (normal.ends_with('/')) normal.pop_back();
  return normal;
}

Generator<std::string> EnumFilesDeep(fs::path root) {
  return Generator<std::string>(FilesBelow, std::vector{std::move(root)});
}

}  // namespace pomvel::QNIO
