/*
 * Builds the boosters' interface as separate templates: the layer with the popup and the time warp
 * dialog, the HUD button, and the badge for a running booster. WireBoosters then joins them by
 * looking up object names on the canvas and storing what it finds in UIBoosters. It therefore has
 * to run after all of them are in place. Renaming an object in one of the builders means changing
 * the name there too.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/scenes/screens/booster_blocks.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/ui_timer.h"
#include "game/ui/screens/ui_boosters.h"

namespace pomvel::game {
namespace {

// Tells UIBoosters which booster the badge in the corner stands for.
constexpr const char* kBadgeBoosterId = "speed";
constexpr float kOfferWidth = 210;
constexpr float kActivateWidth = 150;

/// Makes a label count down in game time.
Step CountsDown() {
  // The label is looked up on the very object that gets this step, so the step belongs on a label
  // and not on a box around one.
  return With<UIDuration>([](UIDuration& countdown) {
    countdown.Text = countdown.Object().Find<ui::Label>();
    countdown.NoDuration = "0:00:00";
  });
}

Widget Pitch(std::string picture, std::string titleKey, Widget text) {
  const Widget words = Column({Heading() | Says(std::move(titleKey)) | LeftAligned(), text | LeftAligned()});
  return Row({Sunburst(Picture(std::move(picture), 88) | Bobs({0, 3}), 100), words | Spacing(2) | Grow()});
}

/// The two ways to get more of a booster.
Widget Offers(const std::string& number) {
  // The number ends the names of both buttons, and their parts build on that: "1" gives
  // "button_watch1" with "button_watch1_text", and "button_premium1" with "button_premium1_cost".
  const std::string watch = "button_watch" + number;
  const std::string premium = "button_premium" + number;
  const Widget face = Row({Picture("button_watch", 34), ButtonText(watch + "_text")});
  return Row({
      GoButton(watch, {face, VideoSpinner()}) | Width(kOfferWidth),
      GoldButton(premium, {ButtonText(premium + "_cost"), Picture("cash").Renamed("gem")}) | Width(kOfferWidth),
  });
}

/// The time that is left, before a darker bar of what one more extension would make of it.
Widget CoinsBar() {
  // With the pivot at the left, the left edge stays put when the fill changes width.
  const Widget left = Box("fill") | Named("progress1_full") | Skin("bar_gold") | Stretched(2) | Pivot(anchor::kLeft);
  const Widget time = Outlined("progress1_text") | CountsDown() | Stretched();
  // The tint goes to the bar's first child and not to the bar itself. The gold fill and the time
  // are added after that child, so they keep their own colours.
  const Step darkened = [](SceneObject& bar) { Tinted(theme::kCocoa.WithAlpha(0.3f))(bar.Child(0)); };
  return ProgressBar("progress1_full_dark", "bar_white").Holding({left, time}) | Height(32) | darkened;
}

Widget CoinsBooster() {
  return Panel(
      {Pitch("booster_coins", "boost_coins_title", Text() | Says("boost_coins_text")), CoinsBar(), Offers("1")});
}

// The countdown is the button's own text, so one label serves both to start the booster and to
// show its time.
Widget SpeedBooster() {
  const Widget state = Column({Heading("boost2_info_top") | TextSize(theme::kTextBody) | LeftAligned(),
                               ProgressBar("activate2_progress", "bar_blue")});
  const Widget activate = SkinButton("button_blue", "activate2_button", {ButtonText("activate2_text") | CountsDown()});
  return Panel({
      Pitch("booster_speed", "boost_speed_title", Text("boost2_info_head")),
      Row({state | Spacing(theme::kGapSmall) | Grow(), activate | Width(kActivateWidth)}),
      Offers("2"),
      Note("boost2_info_bottom"),
  });
}

// Starts hidden and is opened through its root, which WireBoosters finds by the name "8_Boost".
Widget BoostersPopup() {
  return Dialog("8_Boost", {Centered(Title() | Says("boosters_title")), CoinsBooster(), SpeedBooster(),
                            CloseButton() | Sends("close")}) |
         Closable() | Chimes("sfx_open") | Inactive();
}

}  // namespace

// UIBoosters sits on the layer and not on the popup. The layer stays active while the popup is
// hidden, so the component is there for the HUD button's Toggle.
Template BoostersScreen() { return Layer("UIBoosters", {BoostersPopup(), TimeWarpDialog()}) | With<UIBoosters>(); }

Template BoostersButton() {
  const Widget timer = TimerTag("timeleft_indicator") | Entry("timeleft_indicator");
  return HudButton("button_boosters", "icon_boost", "hud_boost").Holding({timer}) | Root() | Calls(&UIBoosters::Toggle);
}

// The bar and the countdown have the same names as those in SpeedBooster. On a shared canvas these
// names alone do not single out one object, so a lookup should start from the badge or from the
// popup.
Template RunningBoosterBadge() {
  const Widget minutes = Row({Amount("boost_Multiplier") | TextSize(theme::kTextBody), Note() | Says("boost_minutes")});
  const Widget bar = ProgressBar("activate2_progress", "bar_blue")
                         .Holding({Outlined("activate2_text", theme::kTextLeast) | CountsDown() | Stretched()});
  const Widget face = Row({
      Picture("booster_speed", 44) | Pulses(),
      Column({minutes | Spacing(theme::kGapSmall), bar}) | Spacing(0) | Grow(),
  });
  return Card({face | Spacing(theme::kGapSmall)}).Renamed("booster_badge") | Padding({10, 6, 12, 12}) | Root() |
         FadesIn() | Inactive();
}

// The canvas must already hold this screen, its button, the badge, the time warp dialog and the
// menu bar's warp button. The UIBoosters, the root of "button_timewarp" and the timer of
// "warp_wait" are used at once, so those components have to be there.
void WireBoosters(const SceneObject& canvas) {
  const auto rootOf = [&](std::string_view name) { return canvas.Descendant(name).Find<UIRoot>(); };
  UIBoosters& boosters = *canvas.Descendant("UIBoosters").Find<UIBoosters>();
  boosters.PopupRoot = rootOf("8_Boost");
  boosters.TopLeftBoosterUI = rootOf("booster_badge");
  boosters.TopLeftBoosterUIId = kBadgeBoosterId;
  boosters.ButtonTimewarp = canvas.Descendant("button_timewarp").Find<ui::Button>();
  boosters.ButtonTimewarpPremiumRoot = rootOf("button_timewarp_premium");
  boosters.ButtonBoostersRoot = rootOf("button_boosters");
  boosters.TimewarpDialog = canvas.Descendant("UITimeWarp");
  // The menu bar shows the wait for the free warp as well.
  rootOf("button_timewarp")->Register("next_timewarp_timer", *canvas.Descendant("warp_wait").Find<UITimer>());
}

}  // namespace pomvel::game
