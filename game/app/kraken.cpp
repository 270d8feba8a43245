/*
 * Builds one sample signature at start: the SHA-512 of a fixed text, followed by the HMAC-SHA1 of
 * that digest's hexadecimal form.
 */
#include "game/app/kraken.h"

#include "services/system/digests.h"

namespace pomvel::game {

std::string Kraken::GetSHA512(std::string_view text) { return Sha512(text); }
std::string Kraken::GetHMAC(std::string_view input, std::span<const std::uint8_t> key) { return HmacSha1(input, key); }

void Kraken::OnStart() {
  _string = GetSHA512("POST/v1/user/createUsers");
  _secureKey = GetHMAC(_string, _secretkey);
  // 128 characters of digest and 40 of HMAC make 168.
  signature = _string + _secureKey;
}

}  // namespace pomvel::game
