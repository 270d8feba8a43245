/*
 * Builds buttons, toggles and sliders by piping steps onto plain boxes and rows. The coloured
 * buttons all go through SkinButton, the round ones through RoundButton, and both then apply
 * Pressable and GreysTo. Checkbox and Toggle share ToggleOf, which has a ui::Toggle instead of a
 * ui::Button. Steps that refine a component have to come after the one that adds it.
 */
#include "game/scenes/theme/buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/scenes/theme/button_feel.h"
#include "game/scenes/theme/containers.h"
#include "game/scenes/theme/pictures.h"
#include "game/scenes/theme/texts.h"
#include "game/scenes/theme/wiring.h"

namespace pomvel::game {
namespace {

// The bottom of a skin is its lip, so content sits a little above the middle.
constexpr Insets kPadding{18, 4, 18, 10};
// Like the normal padding it leaves 6 more below than above, which lifts the content by 3.
constexpr Insets kCompactPadding{13, 2, 13, 8};
constexpr float kLeastWidth = 96;
constexpr float kRoundIconShare = 0.62f;
constexpr float kRoundLipShare = 0.04f;
constexpr float kHudButtonSize = 72;
constexpr float kCaptionWidth = 100;
constexpr float kCaptionDrop = 12;
constexpr float kCloseButtonSize = 48;
constexpr Vec2 kCloseButtonOffset{-8, 8};
constexpr float kKnobSize = 34;

// The clear fill makes the whole tap area take touches, not just the pictures. ButtonFeel finds no
// ui::Button here, so unless a later step adds one or a UIEventOnClick, the toggle counts as
// usable.
Widget ToggleOf(std::string name, std::string off, std::string on) {
  // Renamed so that the lookup below finds it whatever sprite it shows.
  const Widget mark = Picture(std::move(on)).Renamed("mark") | Anchored(anchor::kCenter);
  return Stack({Picture(std::move(off)), mark}) | Named(std::move(name)) | Filled(colors::kClear) |
         MinWidth(theme::kTapSize) | Height(theme::kTapSize) | With<ButtonFeel>() |
         With<ui::Toggle>([](ui::Toggle& toggle) { toggle.Mark = toggle.Object().Descendant("mark"); });
}

}  // namespace

Widget GoButton(std::string name, Widgets content) {
  return SkinButton("button_green", std::move(name), std::move(content));
}

Widget GoldButton(std::string name, Widgets content) {
  return SkinButton("button_gold", std::move(name), std::move(content));
}

Widget QuietButton(std::string name, Widgets content) {
  // Filled in here because SkinButton would otherwise add its white outlined label. The name
  // "button_back", say, gives the label "button_back_text".
  if (content.empty()) content = {Heading(name + "_text")};
  return SkinButton("button_quiet", std::move(name), std::move(content));
}

Widget SkinButton(std::string skin, std::string name, Widgets content) {
  if (content.empty()) content = {ButtonText(name + "_text")};
  return Row(std::move(content)) | Named(std::move(name)) | Skin(std::move(skin)) | Padding(kPadding) |
         Spacing(theme::kGapSmall + 2) | MinWidth(kLeastWidth) | MinHeight(theme::kButtonHeight) | Pressable() |
         GreysTo("button_grey");
}

Widget ButtonText(std::string name) { return Outlined(std::move(name), theme::kTextLarge); }

Widget RoundButton(std::string name, std::string icon, std::string skin, float size) {
  // At the HUD size of 72 the icon is 44.64 wide and sits 2.88 above the middle, clear of the
  // skin's lip.
  const Widget face =
      Picture(std::move(icon), size * kRoundIconShare) | Anchored(anchor::kCenter, {0, size * kRoundLipShare});
  return Box("button", {face}) | Named(std::move(name)) | Skin(std::move(skin)) | Size(size, size) | Pressable() |
         GreysTo("round_grey");
}

Widget HudButton(std::string name, std::string icon, std::string captionKey) {
  // Hangs 12 below the button's bottom edge and, at 100, is wider than the button's 72.
  const Widget caption = Outlined({}, theme::kTextSmall + 1) | Says(std::move(captionKey)) | Width(kCaptionWidth) |
                         Anchored(anchor::kBottom, {0, -kCaptionDrop});
  return RoundButton(std::move(name), std::move(icon), "round_quiet", kHudButtonSize).Holding({caption});
}

Widget CloseButton(std::string name) {
  return RoundButton(std::move(name), "glyph_close", "round_raspberry", kCloseButtonSize) |
         Anchored(anchor::kTopRight, kCloseButtonOffset);
}

Widget Checkbox(std::string name) { return ToggleOf(std::move(name), "checkbox", "checkbox_tick"); }

Widget Toggle(std::string name) {
  // The one picture does not quite cover the other.
  return ToggleOf(std::move(name), "toggle_off", "toggle_on") | Set<ui::Toggle>([](ui::Toggle& toggle) {
           // The off picture is the first child that ToggleOf stacks. The handler runs only on a
           // change, so the first look relies on the toggle starting off with this picture
           // enabled.
           ui::Image& off = *toggle.Object().Child(0).Find<ui::Image>();
           toggle.Changed.Connect(off, [&off](bool isOn) { off.SetEnabled(!isOn); });
         });
}

Widget Slider(std::string name) {
  // Splits the spare height evenly, so that a bar of kBarHeight runs through the middle of a
  // taller touch area.
  const Insets margin{0, (theme::kTapSize - theme::kBarHeight) / 2};
  const Widget track = Box("track") | Skin("bar_track") | Stretched(margin);
  const Widget fill = Box("fill") | Skin("bar_green") | Stretched(margin);
  const Widget knob = Picture("round_white", kKnobSize).Renamed("knob") | Anchored(anchor::kCenter);
  // The name goes to this inner box, which holds the ui::Slider, and not to the stack that is
  // returned. The knob comes last among the children, to lie over the fill.
  const Widget slider = Box("slider", {track, fill, knob}) | Named(std::move(name)) | Filled(colors::kClear) |
                        With<ui::Slider>([](ui::Slider& slider) {
                          slider.Fill = ui::RectTransform::Of(slider.Object().Descendant("fill"));
                          slider.Knob = ui::RectTransform::Of(slider.Object().Descendant("knob"));
                        });
  return Stack({slider}) | Padding({kKnobSize / 2, 0}) | Height(theme::kTapSize);  // Room for the knob at either end.
}

// Keeps an image or button that the object already has, but adds a new ButtonFeel each time, so
// apply it once.
Step Pressable() {
  return [](SceneObject& object) {
    theme::FindOrAdd<ui::Image>(object);
    object.Add<ButtonFeel>();  // First, so that it still runs when the click hides the button.
    theme::FindOrAdd<ui::Button>(object);
  };
}

// Refines a ButtonFeel, so it belongs after Pressable in a chain.
Step GreysTo(std::string skin) {
  return Set<ButtonFeel>([skin](ButtonFeel& feel) { feel.UnusableSkin = theme::GetSprite(skin); });
}

// Replaces values that SkinButton has set, so it must follow it. The text size reaches the
// button's label through its children, so the button needs one.
Step Compact() {
  return [](SceneObject& object) {
    for (const Step& step : {Padding(kCompactPadding), MinWidth(theme::kTapSize), MinHeight(theme::kTapSize + 2),
                             TextSize(theme::kTextBody)}) {
      step(object);
    }
  };
}

}  // namespace pomvel::game
