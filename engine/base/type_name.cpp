/*
 * Demangles a type's name and strips the project's scopes, falling back on the raw name if
 * demangling fails.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/strings.h"

namespace pomvel {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  // The longer scope goes first; removing "pomvel::" earlier would leave "game::" behind.
  for (const char* scope : {"pomvel::game::", "pomvel::", "(anonymous namespace)::"}) name = Replace(name, scope, "");
  return name;
}

}  // namespace pomvel
