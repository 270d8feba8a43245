/*
 * Names the shared colours as compile-time constants, so the models that use a name change
 * together when its value does. Being inline, each constant is one object for the whole program,
 * however many sources include the header. Models derive further shades from these with Lighter
 * and Darker.
 */
#pragma once

#include "tools/baker/frame/colour.h"

/// The toy maker's paint box, shared by all models.
namespace pomvel::baker::paint {

// Slightly warm, not pure white. It serves for cream, posts, fences and animals alike, so a change
// here reaches far beyond the sweets.
inline constexpr Colour kIcing = Rgb(0xFFFDF7);
inline constexpr Colour kVanilla = Rgb(0xFFEFC9);
inline constexpr Colour kButter = Rgb(0xFFDC6B);
inline constexpr Colour kHoney = Rgb(0xF9AE22);
inline constexpr Colour kBiscuit = Rgb(0xEDBE78);
inline constexpr Colour kCaramel = Rgb(0xD68B3C);
inline constexpr Colour kGinger = Rgb(0xB56E3C);
inline constexpr Colour kCocoa = Rgb(0x7D4629);
inline constexpr Colour kDarkCocoa = Rgb(0x57301F);
inline constexpr Colour kOrange = Rgb(0xF7843A);
inline constexpr Colour kBrick = Rgb(0xD9684C);
inline constexpr Colour kCherry = Rgb(0xE63946);
inline constexpr Colour kBerry = Rgb(0xE84A85);
inline constexpr Colour kPink = Rgb(0xFF96BB);
inline constexpr Colour kBlush = Rgb(0xFFD3DF);
inline constexpr Colour kLilac = Rgb(0xC8A5F2);
inline constexpr Colour kPlum = Rgb(0x8E5BD0);
inline constexpr Colour kBlue = Rgb(0x468FE6);
inline constexpr Colour kBlueberry = Rgb(0x4F5BC4);
inline constexpr Colour kSky = Rgb(0x9ADCF7);
inline constexpr Colour kTeal = Rgb(0x27B3AE);
inline constexpr Colour kSpearmint = Rgb(0x9BE8C5);
inline constexpr Colour kPistachio = Rgb(0xB3D465);
inline constexpr Colour kLeaf = Rgb(0x4CB455);
inline constexpr Colour kPine = Rgb(0x2F9463);
// Field also darkens this by .1 for the second colour of its soil, so the furrows follow it.
inline constexpr Colour kSoil = Rgb(0x9C6544);
inline constexpr Colour kStone = Rgb(0xD9CFC6);
inline constexpr Colour kSteel = Rgb(0xC3D0DE);
inline constexpr Colour kCopper = Rgb(0xE38B55);
inline constexpr Colour kIron = Rgb(0x4B4560);

}  // namespace pomvel::baker::paint
