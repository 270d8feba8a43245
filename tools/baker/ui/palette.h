/*
 * Named constants for the flat drawings, fixed at compile time and shared by the icons and the
 * widget skins, so changing one recolours every drawing that uses it.
 */
#pragma once

#include "tools/baker/frame/colour.h"

/// The colours of the flat art, beside the theme's own in colour.h.
namespace pomvel::baker::ui {

// Its blue is 0xF4, just short of full, so Shade() in skins.cpp gives it a brown edge as a cream
// and not a grey one as a white.
inline constexpr Colour kIcing = Rgb(0xFFFBF4);
inline constexpr Colour kEggshell = Rgb(0xFFE9CC);
inline constexpr Colour kSponge = Rgb(0xFBD88A);
inline constexpr Colour kPastry = Rgb(0xF0AE4E);
inline constexpr Colour kCaramel = Rgb(0xCE7B2C);
inline constexpr Colour kCocoa = Rgb(0x96552E);
inline constexpr Colour kDarkCocoa = Rgb(0x6B3A21);

inline constexpr Colour kLemon = Rgb(0xFFE05A);
inline constexpr Colour kOrange = Rgb(0xF58A2B);
inline constexpr Colour kCherry = Rgb(0xE8363F);
inline constexpr Colour kPink = Rgb(0xFF8DB8);
inline constexpr Colour kBlush = Rgb(0xFFC6DB);
inline constexpr Colour kViolet = Rgb(0x9A62D9);
inline constexpr Colour kIndigo = Rgb(0x5563CF);
inline constexpr Colour kBlue = Rgb(0x3F94E8);
inline constexpr Colour kSky = Rgb(0xA5DDFA);
// Its blue is full, which Shade() in skins.cpp would take for white.
inline constexpr Colour kIce = Rgb(0xE4F5FF);
inline constexpr Colour kTeal = Rgb(0x25ADB0);
inline constexpr Colour kLeaf = Rgb(0x58B947);
inline constexpr Colour kLime = Rgb(0xA4DB4C);

inline constexpr Colour kSteel = Rgb(0xB4C0CE);
inline constexpr Colour kSlate = Rgb(0x5D6478);
inline constexpr Colour kStone = Rgb(0xB3A99F);

}  // namespace pomvel::baker::ui
