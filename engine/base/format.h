#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/number_text.h"
#include "engine/base/type_name.h"

namespace pomvel {

/// The default text form of a value: numbers in their general form, "True" and "False", an enumeration's member name,
/// whatever `ToString()` says, and the type's name for want of anything better. Pointers, `Ref`s and optionals read as
/// their target, or as nothing when they are empty.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (std::is_pointer_v<T> && std::convertible_to<T, const char*>) {
    return value ? value : "";
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::integral<T>) {
    return std::to_string(value);
  } else if constexpr (std::floating_point<T>) {
    return NumberText(value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (const std::string_view name = EnumName(value); !name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { static_cast<bool>(value), *value; }) {
    return value ? ToText(*value) : std::string();
  } else {
    return TypeName(typeid(value));
  }
}

/// One argument of `Format`: a number, which a placeholder may give a pattern, or else a finished text.
class FormatArgument {
 public:
  template <class T>
  FormatArgument(const T& value) {
    if constexpr (std::floating_point<T>) {
      value_ = value;
    } else if constexpr (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) {
      value_ = static_cast<std::int64_t>(value);
    } else {
      value_ = ToText(value);
    }
  }

  std::string ToString(std::string_view pattern = {}) const;

 private:
  std::variant<std::string, std::int64_t, float, double> value_;
};

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills numbered placeholders, "{0}" or "{1:0.##}" with a pattern of `NumberText`. "{{" and "}}" are single braces.
/// Throws `FormatError` on a malformed placeholder or one without an argument.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatArguments(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

}  // namespace pomvel
