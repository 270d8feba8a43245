#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_missing_currency.h"

namespace pomvel::game {

Template MissingCurrencyPopup() { return Template("UIMissingCurrency") | With<UIMissingCurrency>() | Inactive(); }

}  // namespace pomvel::game
