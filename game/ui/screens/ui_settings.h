#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"

namespace pomvel::game {

class UIRoot;

/// The player's switches, and the links to support, terms and privacy. They hold from `Init` on, whether or not the
/// screen is ever opened, and change only through `Toggle`.
class UISettings final : public SceneBehaviour {
 public:
  enum class SettingType { ACTION, DISABLED, TOGGLE, LIST };

  struct Setting {
    std::string Name;
    SettingType Type = SettingType::ACTION;
    /// 0 or 1 for a toggle, an option's index for a list.
    int State = 0;
    int DefaultState = 0;
    std::function<void()> Action{};
    std::string Icon;
    /// A translation key.
    std::string Text;
    std::function<void(const Setting&)> Apply{};
    std::vector<std::string> StateListOptions{};
    /// Takes the place of `DefaultState`.
    std::function<int()> GetDefault{};

    bool StateBool() const { return State != 0; }
    void SetStateBool(bool isOn) { State = isOn; }
    const std::string& StateListOption() const;
    /// -1 for a text that is no option.
    void SetStateListOption(std::string_view option);
  };

  /// The rows, each on an object named after its setting.
  std::vector<Ref<UIRoot>> Options;
  Ref<pomvel::AudioMixer> AudioMixer;
  std::vector<Setting> Settings;

  void Init();
  void Load();
  void Apply();
  void Save();
  static int LoadSettingState(const Setting& setting);
  static void SaveSettingState(const Setting& setting);

  /// What a tap on the setting's button does.
  void Toggle(std::string_view name);
  /// Throws `KeyNotFoundError` when there is none.
  Setting& GetSettingByName(std::string_view name);

  void Open() { Object().SetActive(true); }
  void Close() { Object().SetActive(false); }
  void Refresh();

  void OnStart() override { StartRoutine(RefreshRoutine()); }

 private:
  Routine RefreshRoutine();
};

}  // namespace pomvel::game
