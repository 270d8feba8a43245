#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_behaviour.h"

namespace pomvel::game {

/// Tries out the signing of a request as it starts. Nothing is sent.
class Kraken final : public SceneBehaviour {
 public:
  /// A setting of the scene.
  std::vector<std::uint8_t> _secretkey;

  /// The request's digest, that digest's HMAC, and the two joined.
  std::string _string;
  std::string _secureKey;
  std::string signature;

  // In lowercase hexadecimal.
  static std::string GetSHA512(std::string_view text);
  static std::string GetHMAC(std::string_view input, std::span<const std::uint8_t> key);

  void OnStart() override;
};

}  // namespace pomvel::game
