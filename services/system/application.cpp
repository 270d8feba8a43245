/*
 * Answers from build-time macros and from the locale variables of the environment.
 */
#include "services/system/application.h"

#include <cstdlib>

namespace pomvel {

std::string Application::Version() { return POMVEL_VERSION; }

std::string Application::Identifier() { return POMVEL_IDENTIFIER; }

std::string Application::SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, so the next one decides.
    if (!value || !*value) continue;
    const std::string_view locale = value;  // "de_AT.UTF-8"
    // "de_AT.UTF-8" gives "de"; "C.UTF-8" gives "C" and so "en".
    const std::string language(locale.substr(0, locale.find_first_of("_.@")));
    return language == "C" || language == "POSIX" ? "en" : language;
  }
  return "en";
}

}  // namespace pomvel
