#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/base/generator.h"

/// Streams, folders and paths. The file system's errors reach the caller as they are.
namespace pomvel::QNIO {

/// Copies what is left of `source`, and flushes nothing. Throws `ArgumentOutOfRangeError` for a negative size, and
/// `std::ios_base::failure` when a stream breaks.
void StreamCopyTo(std::istream& source, std::ostream& destination, int bufferSize);

/// Makes the directory and any missing parents.
void EnsurePath(const std::filesystem::path& path);

/// An absolute path or a local file URI, as a path without "." and ".." and without a separator at its end. Anything
/// else throws `FormatError`.
std::string NormalizePath(std::string_view path);

/// The files in every directory below `root`, but not those in `root` itself. Links are followed, except back into a
/// directory that is being walked.
Generator<std::string> EnumFilesDeep(std::filesystem::path root);

}  // namespace pomvel::QNIO
