/*
 * Turns requests for sounds by name into calls on the game's output, with linear gains worked out
 * from the mixer's decibels. An effect takes the effects volume as it starts, while the music gain
 * goes to the output again at each change of the mixer. Until an output has been set, nothing
 * sounds.
 */
#include "engine/audio/audio.h"

#include <string>
#include <utility>

#include "engine/audio/sound_output.h"
#include "engine/base/errors.h"
#include "engine/base/math.h"
#include "engine/base/per_game.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"

namespace pomvel {
namespace {

constexpr std::string_view kMusicVolume = "volMusic";
constexpr std::string_view kEffectsVolume = "volSfx";
constexpr double kShortestRepeat = 0.08;
constexpr float kInaudibleGain = 1e-4f;

struct Player {
  SoundOutput* output = nullptr;
  std::string music;
  // For each effect, the time before which it may not start again.
  StringMap<double> quietUntil;
};

PerGame<Player> player;
PerGame<AudioMixer> mixer;

// Decibels become a linear gain of 10^(dB/20): -20 gives 0.1 and 0 gives 1. The clamp keeps
// anything above 0 dB at 1.
float GainOf(std::string_view parameter) { return Clamp01(std::pow(10.f, mixer->Parameter(parameter) / 20)); }

void UpdateMusicGain() {
  if (player->output) player->output->SetMusicGain(GainOf(kMusicVolume));
}

[[noreturn]] void ThrowUnknown(std::string_view name) {
  throw KeyNotFoundError("the mixer has no parameter " + std::string(name));
}

}  // namespace

AudioMixer& AudioMixer::Current() { return *mixer; }

void AudioMixer::SetParameter(std::string_view name, float decibels) {
  if (name != kMusicVolume && name != kEffectsVolume) ThrowUnknown(name);
  (name == kMusicVolume ? music_ : effects_) = decibels;
  UpdateMusicGain();
}

float AudioMixer::Parameter(std::string_view name) const {
  if (name != kMusicVolume && name != kEffectsVolume) ThrowUnknown(name);
  return name == kMusicVolume ? music_ : effects_;
}

void Audio::Play(std::string_view name, float volume) {
  const float gain = Clamp01(volume) * GainOf(kEffectsVolume);
  if (!player->output || gain < kInaudibleGain) return;

  auto effect = player->quietUntil.find(name);
  if (effect == player->quietUntil.end()) effect = player->quietUntil.emplace(name, 0).first;
  const double now = Time::RealNow();
  if (now < effect->second) return;
  // Only a start moves this time. Refused calls leave it alone, so an effect asked for constantly
  // still repeats.
  effect->second = now + kShortestRepeat;
  player->output->PlayEffect(name, gain);
}

void Audio::PlayMusic(std::string_view name) {
  if (std::exchange(player->music, name) == name || !player->output) return;
  // The gain goes first, so that the music starts at the mixer's volume.
  UpdateMusicGain();
  player->output->LoopMusic(name);
}

void Audio::SetOutput(SoundOutput& output) { player->output = &output; }

}  // namespace pomvel
