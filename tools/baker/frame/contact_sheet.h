#pragma once

#include <vector>

#include "tools/baker/frame/picture.h"

namespace pomvel::baker {

/// The sprites side by side with their names, for looking at. The zoom is pixels per texel.
Image ContactSheet(const std::vector<Sprite>& sprites, float zoom);

}  // namespace pomvel::baker
