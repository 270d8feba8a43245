#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

namespace pomvel {

/// Both throw an `Error` that names the file, and may run on any thread.
Bitmap LoadPng(const std::filesystem::path& file);
/// For opaque pictures: alpha is not written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace pomvel
