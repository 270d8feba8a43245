/*
 * Turns a score into two channels of samples, and those into WAV bytes. Record reads each voice
 * into a melody, mixes its tones into both channels, adds the echo, folds a loop's tail onto its
 * start, scales the result to the peak and trims a score that does not loop. The order matters:
 * echo and folding change the loudness, so scaling follows them, and silence is judged at the
 * final level.
 */
#include "tools/baker/sound/recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <stdexcept>

namespace pomvel::baker {
namespace {

using Channel = std::vector<float>;

constexpr double kRingSeconds = 4;  // Long enough for the last note and its echo to die away.
constexpr float kSilence = 0.0003f;
constexpr float kOffbeatGain = 0.82f;

size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Adds rather than overwrites, so that notes can overlap, and grows the target with zeros where
// the source runs past its end.
void Mix(const Channel& source, float gain, size_t offset, Channel& target) {
  target.resize(std::max(target.size(), offset + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

void Perform(const Score& score, const Voice& voice, const Melody& melody, Recording& recording) {
  // Cosine and sine keep the summed power of both ears at 1: a pan of -1 gives 1 and 0, a pan of 0
  // gives about 0.707 each.
  const double angle = (voice.pan + 1) * std::numbers::pi / 4;
  std::map<std::pair<int, int>, Channel> played;
  for (const Note& note : melody.notes) {
    // Notes of equal pitch and length share one rendering. The cache lives for one voice, so
    // instruments never mix in it.
    Channel& tone = played[{note.pitch, note.length}];
    if (tone.empty()) tone = voice.instrument.Play(note.pitch, note.length * score.step);
    const bool offbeat = note.start % 2 == 1;
    // With a step of 0.3 and a swing of 0.16, a note at step 3 starts at 3.16 * 0.3 = 0.948
    // seconds, not 0.9.
    const size_t offset = Samples((note.start + (offbeat ? score.swing : 0)) * score.step);
    const double gain = voice.gain * (offbeat ? kOffbeatGain : 1);
    Mix(tone, static_cast<float>(gain * std::cos(angle)), offset, recording[0]);
    Mix(tone, static_cast<float>(gain * std::sin(angle)), offset, recording[1]);
  }
}

/// What a small, soft room gives back: damped comb filters side by side, then all-pass filters in a row.
/// `spread` lengthens every delay, so that each ear hears a slightly different room.
Channel Echo(const Channel& dry, size_t spread) {
  constexpr size_t kCombDelays[] = {1117, 1277, 1423, 1559, 1693, 1867};
  constexpr size_t kAllPassDelays[] = {557, 337, 223};
  constexpr float kFeedback = 0.76f;
  constexpr float kDamping = 0.4f;
  constexpr float kDiffusion = 0.5f;

  Channel wet(dry.size());
  for (const size_t delay : kCombDelays) {
    Channel line(delay + spread);
    float damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      // The slot still holds what was written one delay ago, so it must be read before it is
      // refilled below.
      float& slot = line[i % line.size()];
      wet[i] += slot / std::size(kCombDelays);
      damped = std::lerp(slot, damped, kDamping);
      slot = dry[i] + kFeedback * damped;
    }
  }
  for (const size_t delay : kAllPassDelays) {
    Channel line(delay + spread);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % line.size()];
      const float fed = wet[i] + kDiffusion * slot;
      wet[i] = slot - kDiffusion * fed;
      slot = fed;
    }
  }
  return wet;
}

// Reads only past the length and writes only below it: with a length of 100, sample 250 lands on
// 50. The length must not be zero.
void WrapRound(size_t length, Channel& channel) {
  for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  channel.resize(length);
}

void Normalise(double peak, Recording& recording) {
  // Starting above zero spares a silent recording a division by zero.
  float loudest = kSilence;
  for (const Channel& channel : recording) {
    for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  for (Channel& channel : recording) {
    for (float& sample : channel) sample *= static_cast<float>(peak) / loudest;
  }
}

void TrimSilence(Recording& recording) {
  auto& [left, right] = recording;
  while (!left.empty() && std::abs(left.back()) < kSilence && std::abs(right.back()) < kSilence) {
    left.pop_back();
    right.pop_back();
  }
}

// Takes the lowest bytes only, which keeps a negative sample's two's complement: -2 in two bytes
// becomes FE FF.
void AppendLittleEndian(uint32_t value, int size, std::string& bytes) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Recording Record(const Score& score) {
  constexpr size_t kStereoSpread = 31;
  Recording recording;
  int steps = 0;
  for (const Voice& voice : score.voices) {
    const Melody melody = ReadMelody(voice.notes);
    if (score.loops && steps != 0 && melody.steps != steps) {
      throw std::invalid_argument("the voices of " + score.name + " differ in length");
    }
    steps = std::max(steps, melody.steps);
    Perform(score, voice, melody, recording);
  }

  const size_t length = Samples(steps * score.step);
  for (size_t side = 0; side < recording.size(); ++side) {
    Channel& channel = recording[side];
    channel.resize(length + Samples(kRingSeconds));
    Mix(Echo(channel, side * kStereoSpread), static_cast<float>(score.echo), 0, channel);
    if (score.loops) WrapRound(length, channel);
  }
  Normalise(score.peak, recording);
  if (!score.loops) TrimSilence(recording);
  return recording;
}

std::string EncodeWav(const Recording& recording) {
  constexpr uint32_t kFrameSize = 4;
  // What follows the size field besides the samples: 4 bytes for WAVE, 24 for the format chunk, 8
  // for the data header.
  constexpr uint32_t kHeaderRest = 36;
  const auto dataSize = static_cast<uint32_t>(recording[0].size() * kFrameSize);

  std::string bytes = "RIFF";
  AppendLittleEndian(kHeaderRest + dataSize, 4, bytes);
  bytes += "WAVEfmt ";
  AppendLittleEndian(16, 4, bytes);  // size of this chunk
  AppendLittleEndian(1, 2, bytes);   // plain samples
  AppendLittleEndian(2, 2, bytes);   // channels
  AppendLittleEndian(kSampleRate, 4, bytes);
  AppendLittleEndian(kSampleRate * kFrameSize, 4, bytes);
  AppendLittleEndian(kFrameSize, 2, bytes);
  AppendLittleEndian(16, 2, bytes);  // bits to a sample
  bytes += "data";
  AppendLittleEndian(dataSize, 4, bytes);
  for (size_t i = 0; i < recording[0].size(); ++i) {
    for (const Channel& channel : recording) {
      AppendLittleEndian(static_cast<uint32_t>(std::lround(channel[i] * INT16_MAX)), 2, bytes);
    }
  }
  return bytes;
}

}  // namespace pomvel::baker
