/*
 * Puts the theme's building blocks together on one canvas, with fixed texts and numbers in place
 * of a running game's. GalleryRow makes the entries of the sheet's list, and Gallery joins the
 * head-up display, the sheet and the dialog under one root.
 */
#pragma once

#include "game/scenes/theme/blocks.h"

namespace pomvel::game {

// The good's id gives both names: "egg" shows the picture "egg_m" and has the button "buy_egg".
// The prices are the same in every row.
inline Widget GalleryRow(std::string good, std::string text) {
  return Card({Row({
      Picture(good + "_m"),
      Column({Heading() | Reads(text) | LeftAligned(),
              Note() | Reads("Sells for 12 <sprite name=coin0>") | LeftAligned()}) |
          Spacing(0) | Grow(),
      GoButton("buy_" + good) | Compact() | Reads("1.5 k <sprite name=\"coin0\">"),
  })});
}

/// Every building block once: a head-up display with a sheet, and a dialog that is hidden at first.
inline Widget Gallery() {
  // The two bubbles share an anchor, and their offsets of -100 and 100 keep them 200 apart.
  const Widget hud = Layer(
      "hud", {
                 Row({
                     Pill({Picture("coin0"), Amount("coins") | Reads("12.3 k")}),
                     DarkPill({Outlined() | Reads("480/min")}),
                     Spacer(),
                     RoundButton("settings", "icon_settings").Holding({CounterDot("news", "news_count") | Reads("3")}),
                     HudButton("shop", "icon_shop", "Shop"),
                 }) | Docked(Edge::kTop, theme::kGap),
                 Box("badge", {Bubble({Row({Picture("egg"), Amount() | Reads("128")})})}) |
                     Anchored(anchor::kTop, {-100, -160}),
                 Box("locked", {DarkBubble({Row({Picture("icon_lock", 28), Outlined() | Reads("2.5 M")})})}) |
                     Anchored(anchor::kTop, {100, -160}),
             });
  // Covers the awkward cases as well: accented letters, a sprite in the middle of a text that
  // wraps, a long name, and five rows in a list that is limited to a height of 250. The three
  // buttons at the bottom all grow, to share the row's width.
  const Widget sheet =
      Sheet("sheet",
            {
                Title("title") | Reads("Hen House"),
                Text() | Reads("Hens lay eggs <sprite name=egg> all day long, and the train takes them to the "
                               "bakery. Crème brûlée needs a good many."),
                Panel({ProgressBar("progress", "bar_gold", "progress_text") | Reads("7 / 10"), ProgressBar("plain")}),
                ScrollList("list", {GalleryRow("egg", "Eggs"), GalleryRow("milk", "Milk"), GalleryRow("pie", "Pies"),
                                    GalleryRow("cake", "A cake with a rather long name"), GalleryRow("jam", "Jam")}) |
                    MaxHeight(250),
                Divider(),
                Row({Checkbox("checkbox"), Toggle("toggle"), Slider("slider") | Grow(), Countdown("timer")}),
                Row({
                    QuietButton("later") | Reads("Later") | Grow(),
                    GoldButton("premium") | Reads("5 <sprite name=cash>") | Sends("premium") | Grow(),
                    GoButton("upgrade") | Reads("Upgrade") | Sends("upgrade") | RepeatsWhileHeld() | Grow(),
                }),
                CloseButton() | Sends("close"),
            });
  // Its close button has a name of its own, to tell it from the sheet's.
  const Widget dialog =
      Dialog("dialog",
             {
                 Ribbon() | Reads("Welcome back!"),
                 Sunburst(Picture("offline_earnings")),
                 Amount() | Reads("+4.25 M <sprite name=coin0>") | TextSize(theme::kTextHuge),
                 Grid(3, {Panel({Picture("product_1")}), Panel({Picture("product_2")}), Panel({Picture("product_3")})}),
                 Centered(GoButton("collect") | Reads("Collect")),
                 CloseButton("dialog_close"),
             });
  // The dialog is part of the tree but inactive, so it has to be activated before it can be seen.
  return ScreenCanvas({Backdrop(), hud, sheet, dialog | Inactive()}) | Root();
}

}  // namespace pomvel::game
