#pragma once

#include "tools/baker/ui/art.h"
#include "tools/baker/ui/palette.h"

/// Things that turn up in several drawings, each in the icon box.
namespace pomvel::baker::ui {

Path FlowerShape();
Path HeartShape();
/// A five-pointed star with soft points.
Path StarShape();

Art Coin(Colour metal = kGold, const Path& emblem = StarShape());
Art Gem(Colour colour = Rgb(0x35D488));
Art GoldStar(Colour colour = Rgb(0xFFCB33));
Art Clock(Colour rim);
Art Bolt();
Art Gear(Colour colour);
/// Points up.
Art Arrow(Colour colour);
/// Two triangles, as on a tape deck.
Art FastForward(Colour colour);
Art Padlock();
Art Hourglass(Colour frame);
/// Its stalk is at the lower left.
Art Leaf(Colour colour = kLeaf);
/// Side on, facing right, with its wheels on the line y = 90. So is the wagon.
Art Locomotive(Colour body = kRaspberry);
Art Wagon(Colour body, const Art& load);
Art Shopfront();
Art Barn();
Art Puff();

}  // namespace pomvel::baker::ui
