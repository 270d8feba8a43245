#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace pomvel {

/// An enumeration that counts up from 0 and lists its members' names in a function beside it (a friend, when the
/// enumeration is nested in a class):
///
///     enum class Mode { STORE, SELL };
///     constexpr auto EnumNames(Mode) { return Names("STORE", "SELL"); }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumNames(value);
};

constexpr auto Names(auto... names) { return std::array<std::string_view, sizeof...(names)>{names...}; }

/// Every member, in ascending order.
template <NamedEnum E>
constexpr auto EnumValues() {
  std::array<E, EnumNames(E{}).size()> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
  return values;
}

/// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  const auto names = EnumNames(value);
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : std::string_view();
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (E value : EnumValues<E>()) {
    if (EnumName(value) == name) return value;
  }
  return std::nullopt;
}

}  // namespace pomvel
