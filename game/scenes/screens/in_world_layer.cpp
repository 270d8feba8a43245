/*
 * Builds a layer that carries the `UIInWorld` behaviour and starts without children.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/windows.h"
#include "game/ui/framework/ui_in_world.h"

namespace pomvel::game {

Template InWorldLayer() { return Layer("UIInWorld") | With<UIInWorld>(); }

}  // namespace pomvel::game
