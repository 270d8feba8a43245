#pragma once

#include "tools/baker/frame/picture.h"

namespace pomvel::baker {

/// The icons and widget skins.
Catalogue UiPictures();

}  // namespace pomvel::baker
