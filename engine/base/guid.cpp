/*
 * Makes random identifiers and writes them in the usual hexadecimal groups.
 */
#include "engine/base/guid.h"

#include <fmt/format.h>

#include <random>

namespace pomvel {

Guid Guid::New() {
  // Each thread seeds a generator of its own, so `New` needs no lock.
  thread_local std::mt19937_64 random = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  constexpr std::uint64_t kVersionBits = 0xF000, kVersion = 0x4000, kVariant = std::uint64_t{1} << 63;
  // The shift clears the top two bits of `low`, and the variant then sets them to binary 10.
  return {(random() & ~kVersionBits) | kVersion, (random() >> 2) | kVariant};
}

std::string Guid::ToString() const {
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48,
                     low & 0xFFFF'FFFF'FFFF);
}

}  // namespace pomvel
