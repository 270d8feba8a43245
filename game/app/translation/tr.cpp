/*
 * Keeps the translated texts and their settings in one shared state and answers lookups from it.
 * Loading a language merges its document into the table and then emits the change signal, upon
 * which listeners look their keys up again. Each lookup reads the current state, so a new table
 * takes effect without anything here being rebuilt.
 */
#include "game/app/translation/tr.h"

#include <algorithm>

#include "engine/base/per_game.h"
#include "engine/base/strings.h"
#include "game/app/bootstrap.h"
#include "services/config/config_binder.h"
#include "services/storage/preferences.h"
#include "services/system/application.h"

namespace pomvel::game {
namespace {

constexpr std::string_view bork = "bork ";

struct State {
  std::optional<TRSettings> settings;
  TR::Table translations;
  Signal<> changed;
};

PerGame<State> state;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// In UTF-8, every byte of a character after its first has the form 10xxxxxx.
bool ContinuesACharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void TR::SetTranslations(std::optional<TRSettings> settings, const Table& translations) {
  state->settings = settings;
  for (const auto& [key, text] : translations) state->translations[key] = text;
  // Comes last, so that listeners looking up their texts find the new table and settings.
  state->changed.Emit();
}

void TR::LoadAndSetTranslations(std::string_view language) {
  const auto table = ConfigBinder::Get().Read<Table>("loca_" + std::string(language));
  SetTranslations(Bootstrap::Instance()->TranslationSettings, table);
}

const TR::Table& TR::Translations() { return state->translations; }

std::optional<TRSettings> TR::Settings() { return state->settings; }

Signal<>& TR::OnTranslationChanged() { return state->changed; }

std::string TR::ToBorkBork(std::string_view text) {
  std::string result(text);
  std::size_t index = 0;
  for (char& byte : result) {
    // Only letters are replaced, so a "{0}" survives for `FillIn`, which runs afterwards.
    if (IsAsciiLetter(byte)) byte = bork[index % bork.size()];
    if (!ContinuesACharacter(byte)) ++index;
  }
  // Every fifth position turns into a blank: "Hello" becomes "bork " and is trimmed to "bork".
  return std::string(Trim(result));
}

std::string TR::GetSystemLanguage() {
  const std::string language = Application::SystemLanguage();
  return std::ranges::count(LanguageNamesShort, language) > 0 ? language : "en";
}

void TR::SetUserLanguage(std::string language) {
  Preferences::Get().SetString("language", std::move(language));
  Preferences::Get().Flush();
}

std::string TR::Lookup(std::string_view key) {
  const std::string* translation = state->translations.TryGet(key);
  const std::string_view text = translation ? *translation : key;
  return state->settings && !state->settings->IsBorkBork ? std::string(text) : ToBorkBork(text);
}

std::string TR::FillIn(std::string text, std::span<const std::string> args) {
  // A placeholder without an argument stays in the text as written.
  for (std::size_t i = 0; i < args.size(); ++i) text = Replace(text, "{" + std::to_string(i) + "}", args[i]);
  return text;
}

}  // namespace pomvel::game
