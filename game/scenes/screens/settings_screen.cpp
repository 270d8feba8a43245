/*
 * Builds the settings dialog from rows that are named after their setting. A click on a row's
 * button passes that name to `UISettings::Toggle`. `Wire` gives the behaviour the current audio
 * mixer and the rows found under `options`.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/ui_version.h"
#include "game/ui/screens/ui_settings.h"

namespace pomvel::game {
namespace {

constexpr Vec2 kButtonSize{124, 52};

/// Shows one of its three buttons at a time.
Widget SettingRow(const std::string& setting) {
  // The outer lambda may hold `setting` by reference because it runs only within this function.
  // The click handler inside copies it, since it runs after the function has returned. The three
  // buttons differ in skin and name, all start inactive and all make the same call.
  const auto button = [&](std::string skin, std::string name) {
    return SkinButton(std::move(skin), std::move(name), {ButtonText("button_text")}) | Compact() |
           Calls<UISettings>([setting](UISettings& settings) { settings.Toggle(setting); }) | Inactive();
  };
  return Row({
                 Icon("icon"),
                 Heading("text") | LeftAligned() | Grow(),
                 Stack({button("button_red", "button_red"), button("button_green", "button_green"),
                        button("button_blue", "button_normal")}) |
                     Size(kButtonSize.x, kButtonSize.y),
             })
             .Renamed(setting) |
         Spacing(14) | Root();
}

void Wire(UISettings& settings) {
  settings.AudioMixer = AudioMixer::Current();
  // The search includes inactive objects because the dialog itself starts inactive; without that,
  // it could come back empty.
  settings.Options = settings.Object().Descendant("options").FindAllInChildren<UIRoot>(Search::kIncludingInactive);
}

}  // namespace

Template SettingsScreen() {
  // Both panels end up in one column renamed `options`, the name that `Wire` searches under. A row
  // placed outside that column would not be collected.
  const Widget switches =
      Panel({SettingRow("music"), SettingRow("sfx"), SettingRow("notifications"), SettingRow("language")});
  const Widget links = Panel({SettingRow("support"), SettingRow("agb"), SettingRow("privacy")});
  return Dialog("UISettings",
                {
                    Title() | Says("settings_title"),
                    Column({switches, links}).Renamed("options"),
                    Note("version") | OneLine() | With<UIVersion>(),
                    CloseButton() | Calls(&UISettings::Close),
                }) |
         With<UISettings>(Wire) | Chimes("sfx_open") | Inactive();
}

// Calls `UISettings::Open` directly, where the tech button works through a toggle.
Template SettingsButton() { return RoundButton("button_settings", "icon_settings") | Calls(&UISettings::Open); }

}  // namespace pomvel::game
