#include "tools/baker/world/world_pictures.h"

namespace pomvel::baker {

Catalogue WorldPictures() { return {}; }

}  // namespace pomvel::baker
