/*
 * Makes labels in a few fixed styles, and steps that change their text, colour or style. All the
 * makers start from Label. The steps go through OnLabel, which finds one label in the widget, so
 * they work on a text itself as well as on a button or pill around it. A later step wins over an
 * earlier one.
 */
#include "game/scenes/theme/texts.h"

#include "engine/ui/label.h"
#include "game/app/translation/tr_text.h"
#include "game/scenes/theme/containers.h"
#include "game/scenes/theme/pictures.h"
#include "game/scenes/theme/wiring.h"
#include "game/ui/framework/ui_timer.h"

namespace pomvel::game {
namespace {

constexpr const char* kBoldFont = "Quicksand-Bold";
constexpr const char* kPlainFont = "Quicksand-Medium";

constexpr float kTitleWidth = 390;
constexpr float kOutlinePerEm = 0.085f;
constexpr Vec2 kRibbonSize{420, 60};
/// Keeps the text on the band, between the tails.
constexpr Insets kRibbonPadding{44, 0, 44, 13};

// Each label gets an outline colour, but only Outlined sets a width for it.
Widget Label(std::string name, const char* font, float size, Color ink) {
  return Box("text") | Named(std::move(name)) | With<ui::Label>([=](ui::Label& label) {
           label.SetStyle({.font = font, .size = size, .smallestSize = theme::kTextLeast});
           label.Tint = ink;
           label.OutlineColor = theme::kChocolate;
         });
}

Step OnLabel(std::function<void(ui::Label&)> change) {
  // Changes a single label even if the widget holds more. There must be one, since the result is
  // dereferenced; it may be inactive.
  return [change](SceneObject& object) { change(*object.FindInChildren<ui::Label>(Search::kIncludingInactive)); };
}

Step Restyled(std::function<void(ui::TextStyle&)> change) {
  return OnLabel([change](ui::Label& label) {
    // Edits a copy and hands it back through SetStyle, so the other style fields keep their
    // values.
    ui::TextStyle style = label.Style();
    change(style);
    label.SetStyle(std::move(style));
  });
}

}  // namespace

Widget Title(std::string name) {
  return Label(std::move(name), kBoldFont, theme::kTextTitle, theme::kRaspberry) | OneLine() | MaxWidth(kTitleWidth);
}

Widget Heading(std::string name) {
  return Label(std::move(name), kBoldFont, theme::kTextLarge, theme::kChocolate) | OneLine();
}

Widget Text(std::string name) { return Label(std::move(name), kPlainFont, theme::kTextBody, theme::kChocolate); }

Widget Note(std::string name) { return Label(std::move(name), kBoldFont, theme::kTextSmall, theme::kCocoa); }

Widget Amount(std::string name) { return Heading(std::move(name)); }

Widget Outlined(std::string name, float size) {
  // The width follows the size: 20 gives an outline of 1.7.
  return Label(std::move(name), kBoldFont, size, colors::kWhite) | OneLine() |
         Restyled([=](ui::TextStyle& style) { style.outline = size * kOutlinePerEm; });
}

Widget Countdown(std::string name) {
  return Amount(std::move(name)) | With<UITimer>([](UITimer& timer) {
           // Amount puts the label on the same object as the timer, so Find reaches it.
           timer.timerLabel = timer.Object().Find<ui::Label>();
           timer.overText.clear();
         });
}

Widget Ribbon(std::string name) {
  // The padding leaves the text 332 of the 420 width and 47 of the 60 height.
  return Stack({Outlined(std::move(name), theme::kTextTitle - 2)}).Renamed("ribbon") | Skin("ribbon") |
         Padding(kRibbonPadding) | Size(kRibbonSize.x, kRibbonSize.y);
}

Step Says(std::string key) {
  // The TRText goes on the label's own object, not on the widget that the step is applied to. Each
  // use adds another, so apply it once per label.
  return OnLabel([key](ui::Label& label) { label.Object().Add<TRText>().Key = key; });
}

Step Reads(std::string text) {
  // Sets the text directly, with no translation key.
  return OnLabel([text](ui::Label& label) { label.SetText(text); });
}

Step Ink(Color color) {
  return OnLabel([=](ui::Label& label) { label.Tint = color; });
}

Step TextSize(float size) {
  return Restyled([=](ui::TextStyle& style) {
    // Must come before the size is replaced, or the ratio would be 1. Going from 20 to 10 turns an
    // outline of 1.7 into 0.85.
    style.outline *= size / style.size;
    style.size = size;
  });
}

Step Bold() {
  return Restyled([](ui::TextStyle& style) { style.font = kBoldFont; });
}

Step LeftAligned() {
  return Restyled([](ui::TextStyle& style) { style.alignX = Align::kStart; });
}

Step OneLine() {
  return Restyled([](ui::TextStyle& style) { style.wraps = false; });
}

// Undoes the OneLine that headings and outlined texts come with, if it is applied after them.
Step Wrapping() {
  return Restyled([](ui::TextStyle& style) { style.wraps = true; });
}

}  // namespace pomvel::game
