#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/baker/ui/art.h"

/// Every drawing that the screens use, under its sprite name.
namespace pomvel::baker::ui {

/// A drawing in the icon box.
struct Icon {
  std::string name;
  Art art;
};
using Icons = std::vector<Icon>;

/// A drawing in canvas units.
struct Panel {
  std::string name;
  ivec2 size;
  Art art;
  /// What does not stretch: left, bottom, right and top.
  glm::ivec4 border{0};
  float texelsPerUnit = 2;
};
using Panels = std::vector<Panel>;

// Resources, named by their ids. A level's goods come three to a land: raw, refined, and for the shop.
// No two of a level share both outline and colour, so that they can be told apart in a line of text.
Icons MeadowGoods();
Icons OrchardGoods();
Icons HillGoods();
Icons Currencies();
/// The drawing of one of the goods. Throws std::out_of_range for an unknown id.
const Art& Good(std::string_view id);

Icons HudIcons();
Icons SettingsIcons();
Icons TechIcons();
Icons TutorialPointers();
/// White, to be tinted or to lie on a button.
Icons Glyphs();
/// Boosters, shop products and the like.
Icons Offers();
Art WindowIcon();

Panels Skins();
Panels Mentor();
Panels Illustrations();

}  // namespace pomvel::baker::ui
