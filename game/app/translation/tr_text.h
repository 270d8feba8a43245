#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/base/per_game.h"
#include "engine/scene/scene_behaviour.h"
#include "game/app/translation/tr.h"

namespace pomvel::game {

/// Keeps the label on its object showing the translation of `Key`.
class TRText final : public SceneBehaviour {
 public:
  /// The keys that were shown without having a translation, each with the text its label was built with.
  static inline PerGame<OrderedMap<std::string, std::optional<std::string>>> CollectedKeyTextMap;

  bool Ignore = false;
  std::string Key;
  std::string Arg1;
  /// For the designer's record only: every lookup follows `TR::Settings()`.
  std::optional<TRSettings> Settings;

  /// Without a label there is nothing to read, and writing does nothing.
  std::optional<std::string> Text() const;
  void SetText(std::string_view text);

  void Refresh();
  /// Players' machines keep no list of missing translations.
  static void SaveCollectedKeyText() {}

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pomvel::game
