#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/template.h"
#include "engine/ui/placement.h"

namespace pomvel {
class Sprite;
}

namespace pomvel::game {

/// A piece of a screen, made by a building block and refined by steps: `GoButton("buy") | Sends("buy") | Grow()`.
using Widget = Template;
using Widgets = std::vector<Widget>;
using Step = Template::Step;

namespace anchor = ui::anchor;
using ui::Align, ui::Edge, ui::Insets;
using ui::Aligned, ui::Padding, ui::Spacing;
using ui::Anchored, ui::Docked, ui::Pivot, ui::Stretched;
using ui::Box, ui::Grow, ui::Height, ui::MaxHeight, ui::MaxWidth, ui::MinHeight, ui::MinWidth, ui::Size, ui::Width;

/// The look of the screens. Lengths are in canvas units.
namespace theme {

inline constexpr Color kCream = Color::Hex(0xFFF6E5);
inline constexpr Color kCaramel = Color::Hex(0xEBD5B3);
inline constexpr Color kChocolate = Color::Hex(0x4A2C1A);
inline constexpr Color kCocoa = Color::Hex(0x86603F);
inline constexpr Color kRaspberry = Color::Hex(0xE0457B);
inline constexpr Color kMint = Color::Hex(0x3FBF7F);
/// Mint that can be read as text on cream.
inline constexpr Color kDarkMint = Color::Hex(0x1F8A55);
inline constexpr Color kGold = Color::Hex(0xF5B82E);
inline constexpr Color kSky = Color::Hex(0x74CDE3);
inline constexpr Color kScrim = Color::Hex(0x2E1A10, 0.55f);

inline constexpr float kTextHuge = 40;
inline constexpr float kTextTitle = 30;
inline constexpr float kTextLarge = 22;
inline constexpr float kTextBody = 19;
inline constexpr float kTextSmall = 16;
/// No text shrinks below this.
inline constexpr float kTextLeast = 14;

inline constexpr float kIconSmall = 28;
inline constexpr float kIconMedium = 48;
inline constexpr float kIconLarge = 96;

inline constexpr float kGapSmall = 4;
inline constexpr float kGap = 10;
inline constexpr float kGapLarge = 20;

/// The least that a finger can be asked to hit.
inline constexpr float kTapSize = 44;
inline constexpr float kButtonHeight = 58;
inline constexpr float kRoundButtonSize = 56;
inline constexpr float kBarHeight = 20;
/// How much of a sheet stays below the screen: its shadow and its round corners, past which the HUD would peep.
inline constexpr float kSheetHem = 36;
/// What a screen keeps to, however wide the window is.
inline constexpr float kScreenWidth = 540;

/// One of the sprites that are always loaded, whatever the scene; empty when there is none of that name.
Ref<Sprite> FindSprite(std::string_view name);
/// The same with a warning for a miss.
Ref<Sprite> GetSprite(std::string_view name);

/// For steps that share a behaviour, whichever comes first.
template <class T>
T& FindOrAdd(SceneObject& object) {
  const Ref<T> found = object.Find<T>();
  return found ? *found : object.Add<T>();
}

}  // namespace theme
}  // namespace pomvel::game
