#pragma once

#include <string_view>

namespace pomvel {

/// Where sounds end up. Gains are linear, from 0 to 1.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  virtual void PlayEffect(std::string_view name, float gain) = 0;
  virtual void LoopMusic(std::string_view name) = 0;
  virtual void SetMusicGain(float gain) = 0;
  /// Holds the music while the player is away.
  virtual void SetPaused(bool isPaused) = 0;
};

}  // namespace pomvel
