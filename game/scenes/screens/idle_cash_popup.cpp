#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_idle_cash.h"

namespace pomvel::game {

Template IdleCashPopup() { return Template("UIIdleCash") | With<UIIdleCash>() | Inactive(); }

}  // namespace pomvel::game
