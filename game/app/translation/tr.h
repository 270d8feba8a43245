#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"
#include "engine/base/strings.h"

namespace pomvel::game {

struct TRSettings {
  /// Turns every text into a pseudo-language, which shows up those that bypass the translation.
  bool IsBorkBork = false;
};

/// Every text that the player reads, by key. A lookup never fails: a key without a text shows as itself. Until settings
/// have been given, everything comes out in the pseudo-language.
class TR {
 public:
  using Table = OrderedMap<std::string, std::string>;

  static constexpr std::array<std::string_view, 3> LanguageNamesLong{"Deutsch", "English", "Français"};
  static constexpr std::array<std::string_view, 3> LanguageNamesShort{"de", "en", "fr"};

  /// The text for `key`, with the arguments in place of "{0}", "{1}" and so on.
  static std::string _(std::string_view key, const auto&... args) {
    std::string text = Lookup(key);
    if (text.find('{') == text.npos) return text;
    return FillIn(std::move(text), std::array<std::string, sizeof...(args)>{ToText(args)...});
  }

  /// The same for a text of several lines, whose breaks may be written as a backslash and an "n".
  static std::string Lines(std::string_view key, const auto&... args) { return Replace(_(key, args...), "\\n", "\n"); }

  /// Adds to the table and replaces in it; no key is ever removed.
  static void SetTranslations(std::optional<TRSettings> settings, const Table& translations);
  /// The same from the document "loca_" + `language`, with the scene's settings.
  static void LoadAndSetTranslations(std::string_view language);

  static const Table& Translations();
  static std::optional<TRSettings> Settings();
  static Signal<>& OnTranslationChanged();

  static std::string ToBorkBork(std::string_view text);

  /// One of `LanguageNamesShort`.
  static std::string GetSystemLanguage();
  /// Follows the system, whatever has been stored.
  static std::string GetUserLanguage() { return GetSystemLanguage(); }
  static void SetUserLanguage(std::string language);

 private:
  static std::string Lookup(std::string_view key);
  static std::string FillIn(std::string text, std::span<const std::string> args);
};

}  // namespace pomvel::game
