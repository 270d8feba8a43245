#pragma once

#include <array>

#include "tools/baker/world/models/buildings.h"

namespace pomvel::baker {

/// What a line's wagon looks like.
struct Freight {
  Colour wagon;
  /// What the lines of each land carry, in the lands' order, each about a unit in size.
  std::array<Model, kLands> goods;
};

/// The whole train of an era from 1 to 4: cart, steam, diesel, express. It heads along x and is centred on the origin.
/// The heading is in degrees about z; the load keeps facing the viewer.
///
/// A line of a land starts in that land's era and is rebuilt up to the last, so one train of an era serves the lines
/// of its land and of every land before it: loaded, it carries the goods of all of them.
Model Train(int era, const Freight& freight, bool loaded, float heading);

}  // namespace pomvel::baker
