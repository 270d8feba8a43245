#include "tools/baker/ui/ui_pictures.h"

namespace pomvel::baker {

Catalogue UiPictures() { return {}; }

}  // namespace pomvel::baker
