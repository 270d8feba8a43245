#pragma once

#include <array>

#include "tools/baker/world/modeller/solids.h"

namespace pomvel::baker {

inline constexpr int kLands = 4;

/// The three trades of one land. Each stands on a plot five units square.
struct Trades {
  Model producer, refinery, shop;
};

std::array<Trades, kLands> MeadowTrades();
std::array<Trades, kLands> OrchardTrades();
std::array<Trades, kLands> HillTrades();

/// The colours of a level's railway buildings.
struct Livery {
  Colour wall, roof, accent;
};

/// Each stands on a platform six units square.
std::array<Model, kLands> Stations(const Livery& livery);
/// The tunnel through which the line leaves for the next level.
Model TunnelStation(const Livery& livery);

/// A building on its trodden earth, its cobbles or its tiles.
Model OnFarmyard(const Model& building);
Model OnCobbles(const Model& building);
Model OnTiles(Colour colour, const Model& building);

/// A shop with striped awnings on both of the sides that are seen, and a flat roof for its sign.
Model Shop(vec3 size, const Material& wall, Colour awning, Colour icing);

}  // namespace pomvel::baker
