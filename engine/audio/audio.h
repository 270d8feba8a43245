#pragma once

#include <string_view>

#include "engine/base/ref.h"

namespace pomvel {

class SoundOutput;

/// The volumes of the music ("volMusic") and of the effects ("volSfx"), in decibels; both are 0 at first.
class AudioMixer final : public Referable {
 public:
  static AudioMixer& Current();

  /// Both throw `KeyNotFoundError` on any other name.
  void SetParameter(std::string_view name, float decibels);
  float Parameter(std::string_view name) const;

 private:
  float music_ = 0;
  float effects_ = 0;
};

/// Plays the content's sounds by name. Without an output the game is silent.
class Audio {
 public:
  /// One effect does not start again in quick succession, so a crowd of trains stays pleasant.
  static void Play(std::string_view name, float volume = 1);
  /// Loops until the game ends. Asking for what is playing already changes nothing.
  static void PlayMusic(std::string_view name);

  /// The output must outlive the game.
  static void SetOutput(SoundOutput& output);
};

}  // namespace pomvel
