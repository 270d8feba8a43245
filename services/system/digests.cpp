/*
 * Computes digests with OpenSSL's one-shot calls into a buffer that fits its largest hash, spells
 * the bytes written as hexadecimal, and turns a failed call into a NotSupportedError.
 */
#include "services/system/digests.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "engine/base/errors.h"

namespace pomvel {
namespace {

struct Digest {
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> bytes{};
  std::size_t size = 0;

  // Two digits a byte, so 0x0a gives "0a". The bytes past size are left out: SHA-512 fills 64 and
  // gives 128 digits, SHA-1 fills 20 and gives 40.
  std::string Hex() const { return fmt::format("{:02x}", fmt::join(std::span(bytes).first(size), "")); }
};

}  // namespace

std::string Sha512(std::string_view bytes) {
  Digest digest;
  if (!EVP_Q_digest(nullptr, "SHA512", nullptr, bytes.data(), bytes.size(), digest.bytes.data(), &digest.size)) {
    throw NotSupportedError("SHA-512 is not available");
  }
  return digest.Hex();
}

std::string HmacSha1(std::string_view bytes, std::span<const std::uint8_t> key) {
  const void* keyData = key.empty() ? static_cast<const void*>("") : key.data();  // Null would mean "no key given".
  Digest digest;
  if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA1", nullptr, keyData, key.size(),
                 reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.bytes.data(),
                 digest.bytes.size(), &digest.size)) {
    throw NotSupportedError("HMAC-SHA1 is not available");
  }
  return digest.Hex();
}

}  // namespace pomvel
