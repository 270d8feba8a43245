#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/baker/sound/score.h"

namespace pomvel::baker {

/// A score, played: the left and the right channel, equally long, with the score's peak as their loudest sample.
/// What rings on past the end of a loop is heard at its start, so the join is like any other moment.
using Recording = std::array<std::vector<float>, 2>;

/// Throws std::invalid_argument when the voices of a loop differ in length.
Recording Record(const Score& score);

/// The bytes of a 16-bit stereo WAV file.
std::string EncodeWav(const Recording& recording);

}  // namespace pomvel::baker
