#pragma once

#include <filesystem>

namespace pomvel::baker {

/// Synthesises every effect and the music into the folder.
void WriteSounds(const std::filesystem::path& folder);

}  // namespace pomvel::baker
