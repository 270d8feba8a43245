/*
 * Holds the table of settings, keeps their states in the preferences and carries out what each one
 * controls. Init builds the table, loads the saved states and applies them, in that order, so the
 * sound levels are right before the screen is opened. A tap goes through Toggle, which changes the
 * state, redraws the rows, saves and applies. Rows find their setting by the name of their object.
 */
#include "game/ui/screens/ui_settings.h"

#include <algorithm>
#include <cmath>

#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/ui/framework/ui_root.h"
#include "services/storage/preferences.h"
#include "services/system/links.h"

namespace pomvel::game {
namespace {

using Setting = UISettings::Setting;
using enum UISettings::SettingType;

// Stands in for zero, whose logarithm would be minus infinity.
constexpr float kMutedLevel = 0.001f;

// The key under which the state is stored, such as setting_music. Renaming a setting therefore
// loses the player's saved choice.
std::string KeyOf(const Setting& setting) { return "setting_" + setting.Name; }

// A list's option is shown as it stands, while the other texts are translation keys.
std::string ButtonTextOf(const Setting& setting) {
  if (setting.Type == LIST) return setting.StateListOption();
  if (setting.Type == TOGGLE) return TR::_(setting.StateBool() ? "settings_on" : "settings_off");
  return TR::_(setting.Type == ACTION ? "settings_open" : "settings_deactivated");
}

// Exactly one of the three buttons is visible: red or green for a toggle, the normal one for all
// else, greyed out when the setting is disabled.
void Fill(UIRoot& row, const Setting& setting) {
  const bool isToggle = setting.Type == TOGGLE;
  row.UIShow("button_red", isToggle && !setting.StateBool());
  row.UIShow("button_green", isToggle && setting.StateBool());
  row.UIShow("button_normal", !isToggle);
  row.UIEnable("button_normal", setting.Type != DISABLED);
  row.UISetText("text", TR::_(setting.Text));
  row.UISetSprite("icon", setting.Icon);
  row.UISetText("button_text", ButtonTextOf(setting));
}

}  // namespace

const std::string& Setting::StateListOption() const {
  // State 5 with three options gives index 2. The lower bound of 1 avoids a remainder by zero, so
  // an empty list throws from the lookup instead.
  return StateListOptions.at(static_cast<std::size_t>(State) % std::max<std::size_t>(StateListOptions.size(), 1));
}

void Setting::SetStateListOption(std::string_view option) {
  const auto found = std::ranges::find(StateListOptions, option);
  State = found == StateListOptions.end() ? -1 : static_cast<int>(found - StateListOptions.begin());
}

void UISettings::Init() {
  const auto sets = [this](const char* volume) {
    return [this, volume](const Setting& setting) {
      // An enabled channel gets 20 * log(1) = 0, which leaves its level unchanged.
      AudioMixer->SetParameter(volume, 20 * std::log(setting.StateBool() ? 1.f : kMutedLevel));
    };
  };
  // Takes the config's field, not its value, so the address is read at the moment of the tap.
  const auto opens = [](std::string GlobalConfig::*url) {
    return [url] { Links::Get().Open(WFConfig::Instance().Global.*url); };
  };
  // clang-format off
  Settings = {
      {.Name = "music", .Type = TOGGLE, .DefaultState = 1, .Icon = "9_icon_music", .Text = "settings_music",
       .Apply = sets("volMusic")},
      {.Name = "sfx", .Type = TOGGLE, .DefaultState = 1, .Icon = "9_icon_sound", .Text = "settings_sound",
       .Apply = sets("volSfx")},
      {.Name = "notifications", .Type = TOGGLE, .Icon = "9_icon_notification", .Text = "settings_notifications"},
      {.Name = "language", .Type = DISABLED, .Icon = "9_icon_language", .Text = "settings_language"},
      {.Name = "support", .Action = opens(&GlobalConfig::urlSupport), .Icon = "9_icon_support",
       .Text = "settings_support"},
      {.Name = "agb", .Action = opens(&GlobalConfig::urlAgb), .Icon = "9_icon_agb", .Text = "settings_agb"},
      {.Name = "privacy", .Action = opens(&GlobalConfig::urlPrivacy), .Icon = "9_icon_safe",
       .Text = "settings_privacy"},
  };
  // clang-format on
  Load();
  Apply();
}

void UISettings::Load() {
  for (Setting& setting : Settings) setting.State = LoadSettingState(setting);
}

void UISettings::Apply() {
  for (const Setting& setting : Settings) {
    // Only music and sound have something to apply. The other entries leave this empty, and
    // calling an empty function would throw.
    if (setting.Apply) setting.Apply(setting);
  }
}

void UISettings::Save() {
  // Kept in a named variable so that it lasts until the loop ends, because each setting saved
  // below asks for a flush of its own.
  const auto together = Preferences::Get().JoinFlushes();
  for (const Setting& setting : Settings) SaveSettingState(setting);
}

int UISettings::LoadSettingState(const Setting& setting) {
  // The fallback is worked out even when a saved value exists, so GetDefault runs on every load.
  return Preferences::Get().GetInt(KeyOf(setting), setting.GetDefault ? setting.GetDefault() : setting.DefaultState);
}

void UISettings::SaveSettingState(const Setting& setting) {
  Preferences::Get().SetInt(KeyOf(setting), setting.State);
  Preferences::Get().Flush();
}

void UISettings::Toggle(std::string_view name) {
  Setting& setting = GetSettingByName(name);
  if (setting.Type == LIST && !setting.StateListOptions.empty()) {
    // Steps to the next option and wraps round: with three options, 2 goes to 0. A state of -1,
    // for an unknown option, goes to 0 as well.
    setting.State = (setting.State + 1) % static_cast<int>(setting.StateListOptions.size());
  }
  if (setting.Type == TOGGLE) setting.SetStateBool(!setting.StateBool());
  if (setting.Type == ACTION) setting.Action();
  Refresh();
  Save();
  Apply();
}

// The reference points into the table and is valid only until Init builds that anew.
Setting& UISettings::GetSettingByName(std::string_view name) {
  const auto found = std::ranges::find(Settings, name, &Setting::Name);
  if (found == Settings.end()) throw KeyNotFoundError("there is no setting named " + std::string(name));
  return *found;
}

void UISettings::Refresh() {
  // Each row's object must bear the name of a setting, or the lookup throws and the rows after it
  // stay unfilled.
  for (const Ref<UIRoot>& row : Options) Fill(*row, GetSettingByName(row->Object().Name()));
}

Routine UISettings::RefreshRoutine() {
  co_await NextFrame{};
  Refresh();
}

}  // namespace pomvel::game
