#pragma once

#include <memory>
#include <string>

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
  /// A pause closes the device, because feeding it silence would be most of what an idle game costs.
  void SetPaused(bool isPaused) override;

 private:
  struct Device;

  void StartMusic(int fadeInMilliseconds);

  bool hasSoundSystem_ = false;
  std::unique_ptr<Device> device_;
  // What a device that opens again carries on with. The position is in seconds.
  std::string musicName_;
  double musicPosition_ = 0;
  float musicGain_ = 1;
};

}  // namespace pomvel
