#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Digests, in lowercase hexadecimal.

namespace pomvel {

std::string Sha512(std::string_view bytes);
std::string HmacSha1(std::string_view bytes, std::span<const std::uint8_t> key);

}  // namespace pomvel
