#include "tools/baker/sound/sounds.h"

namespace pomvel::baker {

void WriteSounds(const std::filesystem::path& folder) { std::filesystem::create_directories(folder); }

}  // namespace pomvel::baker
