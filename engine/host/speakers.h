#pragma once

#include <memory>

#include "engine/audio/sound_output.h"

namespace pomvel {

/// Plays the content folder's "Sounds/<name>.wav" on the sound device. Where there is none, it plays nothing.
class Speakers final : public SoundOutput {
 public:
  Speakers();
  ~Speakers() override;

  /// An effect is dropped while every channel is busy. A sound that can't be read is logged, once.
  void PlayEffect(std::string_view name, float gain) override;
  void LoopMusic(std::string_view name) override;
  void SetMusicGain(float gain) override;
  void SetPaused(bool isPaused) override;

 private:
  struct Device;

  std::unique_ptr<Device> device_;
};

}  // namespace pomvel
