/*
 * Builds the widget skins as panels, giving a name, a size in units, a drawing and, for many, a
 * border. A few helpers make the surfaces: Key stands out, Well is sunk in and Sheet lies flat
 * with an edge, and all but the plainest panels are put together from them. Skins() joins the
 * fixed panels with one panel for each entry of the colour tables, whose keys become part of the
 * panel names.
 */
#include "tools/baker/ui/gallery.h"
#include "tools/baker/ui/motifs.h"

namespace pomvel::baker::ui {
namespace {

constexpr Colour kShadow = kChocolate.Alpha(0.3f);
constexpr Colour kBiscuit = Rgb(0xE6CDA3);  // the edge of everything cream
constexpr Colour kInset = Rgb(0xF5E5C8);
constexpr Colour kDusk = Rgb(0x5E4030);

using Colours = std::vector<std::pair<std::string, Colour>>;
// Used twice, for buttons and for era indicators, so a new entry adds a panel of both kinds.
const Colours kEraColours = {{"teal", kTeal}, {"blue", kBlue}, {"purple", kViolet}, {"orange", kOrange}};
const Colours kButtonColours = {{"green", kMint},         {"gold", kGold},           {"grey", kStone},
                                {"red", Rgb(0xE5584F)},   {"raspberry", kRaspberry}, {"green_disabled", Rgb(0xABB8AC)},
                                {"quiet", Rgb(0xFBEBCB)}, {"white", kWhite}};
const Colours kRoundColours = {{"green", kMint}, {"gold", kGold},   {"grey", kStone}, {"raspberry", kRaspberry},
                               {"blue", kBlue},  {"quiet", kCream}, {"white", kWhite}};
const Colours kBarColours = {
    {"green", kMint}, {"gold", kGold}, {"raspberry", kRaspberry}, {"blue", kBlue}, {"white", kWhite}};
const Colours kLoadColours = {{"green", kMint}, {"orange", kOrange}, {"red", kCherry}};

/// The shade of a skin's lip and edge. The usual plum would bruise cream, and would stain a white skin
/// that is there to be tinted.
Colour Shade(Colour colour, float share) {
  // White is tested first because it would pass the cream test as well. Any colour with full blue
  // counts as white. The quiet button, 0xFBEBCB, has red 0.98 and blue 0.80 and so is creamy;
  // kBiscuit only just is, with 0.902 and 0.639.
  const bool white = colour.b == 1, creamy = colour.r > 0.9f && colour.b > 0.6f;
  if (white) return colour.Mix(Rgb(0x383838), share);
  return creamy ? colour.Mix(Rgb(0x8A4A00), share) : colour.Darker(share);
}

/// A glossy face that stands on a darker lip.
Art Key(vec2 size, float radius, float lip, Colour colour) {
  // The edge is 1.5 wide all round and the lip shows below the face. For a button of 64 by 56 with
  // a lip of 5, the face ends at y = 49.5, the lip at 54.5 and the edge at 56. The radius shrinks
  // by the same 1.5, which keeps the corners concentric.
  const Path face = Rect(vec2(1.5f), size - vec2(3, 3 + lip), radius - 1.5f);
  // From back to front: edge, lip, face. The gradient sits 2 lower than the pale face beneath it,
  // which leaves a bright rim along the top.
  return {Flat(Rect({0, 0}, size, radius), Shade(colour, 0.5f)),
          Flat(Rect(vec2(1.5f), size - 3.f, radius - 1.5f), Shade(colour, 0.27f)),
          Flat(face, colour.Lighter(0.5f), Gradient(face.Moved({0, 2}), colour.Lighter(0.12f), colour))};
}

Art Button(Colour colour) { return {Key({64, 56}, 14, 5, colour), Line("M7 12 Q8 8 12 7", kWhite.Alpha(0.6f), 2.4f)}; }

Art RoundButton(Colour colour) {
  return {Key({64, 64}, 32, 4, colour), Line(Arc({32, 31}, 23, 208, 240), kWhite.Alpha(0.55f), 3)};
}

/// Sunk into what lies round it.
Art Well(const Path& shape, Colour colour) {
  // The reverse of Key: the fill is shifted down by 2 inside the darker shape, so a strip of shade
  // remains under the upper edge.
  return Flat(shape, Shade(colour, 0.2f), Flat(shape.Moved({0, 2}), colour));
}

/// A sheet with an edge that is a little thicker below.
Art Sheet(vec2 corner, vec2 size, float radius, Colour face, Colour edge, float lip = 1.5f) {
  // The lower edge is 1.5 + lip thick, so 3 by default, and a lip of 0 gives an even edge.
  return {Flat(Rect(corner, size, radius), edge),
          Flat(Rect(corner + 1.5f, size - vec2(3, 3 + lip), radius - 1.5f), face)};
}

Art Card(vec2 corner, vec2 size, float radius, float lift) {
  // The lift sets the shadow's drop and softness and also the thickness of the lip. A greater lift
  // needs more empty room below the card within its panel.
  return {Soft(Rect(corner + vec2(0, lift), size, radius), kShadow, lift),
          Sheet(corner, size, radius, kCream, kBiscuit, lift * 0.8f)};
}

/// The point under a bubble. Its open top hides the bubble's edge.
Art Tail(const Shape& sides, const Shape& inside, Colour face, Colour edge) {
  return {Flat(sides, edge), Flat(inside, face)};
}

Art BubbleTail(Colour face, Colour edge) {
  // The sides start at y = 3 and the inside at 0, so the top 3 units have no edge of their own.
  // That equals the lower edge of a Sheet with the default lip, which is what the tail has to
  // paint over.
  return Tail("M1 3 H19 L12 11 Q10 13 8 11 Z", "M0.5 0 H19.5 L11 8.6 Q10 9.6 9 8.6 Z", face, edge);
}

Art Ribbon() {
  // The left end, with the darkest triangle as its fold. It is mirrored about x = 80, the middle
  // of the 160 wide panel, and the band from 19 to 141 then covers the inner parts. The ends reach
  // x = 34, inside the side borders of 36.
  const Art end = {Flat("M2 14 H34 V59 H2 L13 36.5 Z", kRaspberry.Darker(0.42f)),
                   Flat("M5 15.5 H33 V57.5 H5 L15 36.5 Z", kRaspberry.Darker(0.16f)),
                   Flat("M20 46 H34 V59 Z", kRaspberry.Darker(0.6f))};
  return {end.Paired(80), Key({122, 49}, 9, 2, kRaspberry).Moved({19, 0})};
}

Art Bar(Colour colour) {
  return Gradient(Rect({0, 0}, {24, 16}, 6), colour.Lighter(0.1f), Shade(colour, 0.1f),
                  Line("M5 3.4 H19", kWhite.Alpha(0.45f), 2));
}

Art Toggle(Colour track, float knob) {
  // The knob is 34 wide on a track of 64, so its offset runs from 0 at the left to 30 at the
  // right.
  return {Well(Rect({0, 2}, {64, 32}, 16), track), Key({34, 36}, 17, 2, kCream).Moved({knob, 0})};
}

Art Plaque(Colour colour) { return {Key({96, 40}, 12, 1.5f, kGold), Well(Rect({4, 4}, {88, 30.5f}, 8), colour)}; }

Panels Surfaces() {
  // A border has to take in the whole rounded corner. For the card that is 8 + 24 = 32 of 36 at
  // the sides, 12 + 24 = 36 of 40 below and 4 + 24 = 28 of 32 above. Check these sums when
  // changing a corner, size or radius.
  return {
      {"card", {96, 96}, Card({8, 4}, {80, 80}, 24, 3.2f), {36, 40, 36, 32}},
      {"card_small", {48, 48}, Card({2, 1}, {44, 43}, 14, 1.3f), {18, 20, 18, 16}},
      {"panel", {48, 48}, Well(Rect({0, 0}, {48, 48}, 12), kInset), glm::ivec4(14)},
      {"panel_white", {48, 48}, Flat(Rect({0, 0}, {48, 48}, 12), kWhite), glm::ivec4(14)},
      {"frame",
       {48, 48},
       {Line(Rect({3, 3}, {42, 42}, 13), kCaramel, 5.5f), Line(Rect({3, 3}, {42, 42}, 13), kLemon, 3.2f)},
       glm::ivec4(18)},
      {"ribbon", {160, 60}, Ribbon(), {36, 0, 36, 0}},
      {"pill_dark", {40, 32}, Flat(Rect({0, 0}, {40, 32}, 14), kChocolate.Alpha(0.84f)), {16, 12, 16, 12}},
      {"pill_cream", {40, 32}, Sheet({0, 0}, {40, 32}, 14, kCream, kBiscuit, 1), {16, 12, 16, 12}},
      {"pill_white", {40, 32}, Flat(Rect({0, 0}, {40, 32}, 14), kWhite), {16, 12, 16, 12}},
      {"dot_red", {24, 24}, Sheet({0, 0}, {24, 24}, 11.5f, kCherry, kWhite, 0), glm::ivec4(11)},
      {"bubble", {48, 48}, Sheet({0, 0}, {48, 48}, 12, kCream, kCocoa), glm::ivec4(14)},
      {"bubble_tail", {20, 12}, BubbleTail(kCream, kCocoa)},
      {"bubble_dark", {48, 48}, Sheet({0, 0}, {48, 48}, 12, kDusk, kChocolate.Darker(0.4f)), glm::ivec4(14)},
      {"bubble_dark_tail", {20, 12}, BubbleTail(kDusk, kChocolate.Darker(0.4f))},
      {"speech", {72, 72}, Sheet({0, 0}, {72, 72}, 20, kWhite, kCocoa), glm::ivec4(24)},
      {"speech_tail",
       {28, 20},
       Tail("M7 3 H26 Q16 17 1 20 Q8 12 7 3 Z", "M8 0 H26 Q18 12 5.5 16.5 Q10 9 8 0 Z", kWhite, kCocoa)},
  };
}

Panels Controls() {
  // The panel is as large as the other buttons, but its shape starts 3 lower and is sunk instead
  // of raised, so it looks pressed while its foot stays in place.
  return {
      {"button_on",
       {64, 56},
       {Flat(Rect({0, 3}, {64, 53}, 14), kGold.Darker(0.5f)), Well(Rect({1.5f, 4.5f}, {61, 50}, 12.5f), Rgb(0xE8961C))},
       {16, 18, 16, 18}},
      {"bar_track", {24, 16}, Well(Rect({0, 0}, {24, 16}, 6), kBiscuit), {6, 5, 6, 5}},
      {"toggle_on", {64, 36}, Toggle(kMint, 30)},
      {"toggle_off", {64, 36}, Toggle(kStone, 0)},
      {"checkbox",
       {40, 40},
       {Flat(Rect({1, 1}, {38, 38}, 11), kCocoa), Well(Rect({3.5f, 3.5f}, {33, 33}, 8.5f), kIcing)}},
      {"checkbox_tick", {40, 40}, Tube("M10 20 L18 28 L33 9", kMint, 6)},
  };
}

/// White shapes for the screens to tint.
Panels Blanks() {
  // The twelve wedges are themselves fully transparent. They only give the outline through which
  // the soft disc shows, so the rays fade with distance from the centre.
  const Art rays =
      Flat(Around("M96 96 L83 0 H109 Z", 12, {96, 96}), kWhite.Alpha(0), Soft(Circle({96, 96}, 66), kWhite, 20));
  return {
      {"white", {4, 4}, Flat(Rect({0, 0}, {4, 4}), kWhite)},
      {"circle", {64, 64}, Flat(Circle({32, 32}, 31.5f), kWhite)},
      {"glow", {64, 64}, Soft(Circle({32, 32}, 19), kWhite, 10)},
      {"shade", {4, 64}, Gradient(Rect({0, 0}, {4, 64}), kWhite, kWhite.Alpha(0))},
      {"rays", {192, 192}, rays},
  };
}

}  // namespace

Panels Skins() {
  Panels skins;
  for (const Panels& group : {Surfaces(), Controls(), Blanks()}) skins.insert(skins.end(), group.begin(), group.end());
  for (const Colours& colours : {kButtonColours, kEraColours}) {
    // Both tables share one prefix, so a name may appear in only one of them.
    for (const auto& [name, colour] : colours)
      skins.push_back({"button_" + name, {64, 56}, Button(colour), {16, 20, 16, 16}});
  }
  for (const auto& [name, colour] : kEraColours)
    skins.push_back({"era_indicator_" + name, {96, 40}, Plaque(colour), glm::ivec4(14)});
  for (const auto& [name, colour] : kRoundColours) skins.push_back({"round_" + name, {64, 64}, RoundButton(colour)});
  for (const auto& [name, colour] : kBarColours) skins.push_back({"bar_" + name, {24, 16}, Bar(colour), {6, 5, 6, 5}});
  for (const auto& [name, colour] : kLoadColours) {
    skins.push_back({"104_" + name + "_small",
                     {8, 32},
                     Flat(Rect({0, 0}, {8, 32}, 2), colour, Line("M2.5 3 V29", kWhite.Alpha(0.4f), 1.6f))});
  }
  return skins;
}

}  // namespace pomvel::baker::ui
