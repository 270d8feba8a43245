#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace pomvel {

/// A 128-bit identifier. A default one is all zeros, which `New` never gives.
struct Guid {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  /// A random identifier (version 4 of RFC 4122).
  static Guid New();

  auto operator<=>(const Guid&) const = default;
  std::string ToString() const;
};

}  // namespace pomvel

template <>
struct std::hash<pomvel::Guid> {
  std::size_t operator()(const pomvel::Guid& guid) const noexcept { return guid.high ^ guid.low; }
};
