#pragma once

#include "tools/baker/world/modeller/solids.h"

namespace pomvel::baker {

/// What a line's wagon looks like.
struct Freight {
  Colour wagon;
  /// One piece of the load, about a unit in size.
  Model piece;
};

/// The whole train of an era from 1 to 4: cart, steam, diesel, express. It heads along x and is centred on the origin.
/// The heading is in degrees about z; the load keeps facing the viewer.
Model Train(int era, const Freight& freight, bool loaded, float heading);

}  // namespace pomvel::baker
