#pragma once

#include "tools/baker/frame/picture.h"

namespace pomvel::baker {

/// Everything that stands on a map, and the pictures of it that the screens show.
Catalogue WorldPictures();

}  // namespace pomvel::baker
