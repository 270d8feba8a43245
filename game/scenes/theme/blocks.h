#pragma once

// All the building blocks that screens are written in.

#include "game/scenes/theme/buttons.h"
#include "game/scenes/theme/containers.h"
#include "game/scenes/theme/motions.h"
#include "game/scenes/theme/pictures.h"
#include "game/scenes/theme/sounds.h"
#include "game/scenes/theme/tabs.h"
#include "game/scenes/theme/texts.h"
#include "game/scenes/theme/theme.h"
#include "game/scenes/theme/windows.h"
#include "game/scenes/theme/wiring.h"
