#include "game/scenes/screens/screens.h"

namespace pomvel::game {

Template PremiumShopScreen() { return Template("UIPremiumShop") | Inactive(); }

}  // namespace pomvel::game
