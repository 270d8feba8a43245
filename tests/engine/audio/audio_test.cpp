/*
 * Plays sounds through Audio into an output that only takes notes. One test checks how the mixer's
 * decibels become gains, the other which repeated requests are left out. The notes hold effects
 * and music in one list, so they show the order as well.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/audio/sound_output.h"
#include "engine/base/errors.h"
#include "engine/scene/engine.h"

namespace pomvel {
namespace {

using testing::ElementsAre;

struct Ear final : SoundOutput {
  void PlayEffect(std::string_view name, float gain) override {
    heard.emplace_back(name);
    effectGain = gain;
  }
  void LoopMusic(std::string_view name) override { heard.emplace_back(name); }
  void SetMusicGain(float gain) override { musicGain = gain; }
  void SetPaused(bool) override {}

  std::vector<std::string> heard;
  // No real gain is negative, so -1 shows that none has arrived.
  float effectGain = -1;
  float musicGain = -1;
};

class Sound : public testing::Test {
 protected:
  Sound() { Audio::SetOutput(ear); }

  // Declared before the engine, so it outlives it.
  Ear ear;
  Engine engine;
};

TEST_F(Sound, FollowsTheMixersDecibels) {
  AudioMixer& mixer = AudioMixer::Current();
  mixer.SetParameter("volSfx", -20);
  Audio::Play("tap", 0.5f);
  Audio::PlayMusic("tune");
  // -20 dB is a factor of 10^(-20/20) = 0.1, times the volume of 0.5.
  EXPECT_FLOAT_EQ(ear.effectGain, 0.05f);
  EXPECT_EQ(ear.musicGain, 1);

  // 10^(-138.155/20) is about 1.2e-7: the effect is not sent at all, while the music goes on with
  // a gain near 0.
  mixer.SetParameter("volSfx", -138.155f);
  mixer.SetParameter("volMusic", -138.155f);
  Audio::Play("coins");
  EXPECT_THAT(ear.heard, ElementsAre("tap", "tune"));
  EXPECT_NEAR(ear.musicGain, 0, 1e-6);
  EXPECT_THROW(mixer.SetParameter("volume", 0), KeyNotFoundError);
}

TEST_F(Sound, DoesNotPileUpTheSameEffectOrRestartTheMusic) {
  for (const char* name : {"train", "train", "tap"}) Audio::Play(name);
  Audio::PlayMusic("tune");
  // The second "train" of the same frame was dropped. After 0.2 seconds the effect may sound
  // again, but a tune that is already playing is not started anew.
  engine.RunFrame(0.2);
  Audio::Play("train");
  Audio::PlayMusic("tune");
  EXPECT_THAT(ear.heard, ElementsAre("train", "tap", "tune", "train"));
}

}  // namespace
}  // namespace pomvel
