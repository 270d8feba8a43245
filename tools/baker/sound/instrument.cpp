/*
 * Renders a note sample by sample: decaying sine waves plus filtered noise, shaped by an attack
 * and a release. Vibrato and bend move the pitch of the sines over time, while the noise band
 * stays tuned to the note's plain pitch.
 */
#include "tools/baker/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/baker/frame/random.h"

namespace pomvel::baker {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
constexpr double kHighestOvertone = 12000;  // Anything above only sounds sharp.
constexpr double kVibratoRate = 5.2;
constexpr double kVibratoOnset = 0.35;

// Pitch 69 is 440 Hz and 12 semitones double it, so 60 gives about 261.6.
double Hertz(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

double Ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// White noise through a state-variable band-pass filter.
class NoiseBand {
 public:
  explicit NoiseBand(double hertz) : tuning_(2 * std::sin(hertz * kRadiansPerHertz / 2)) {}

  double Next() {
    constexpr double kDamping = 0.7;
    const double white = random_.Between(-1, 1);
    low_ += tuning_ * band_;
    band_ += tuning_ * (white - low_ - kDamping * band_);
    return band_;
  }

 private:
  // The fixed seed gives every note the same noise in each bake.
  Random random_{1};
  double tuning_;
  double low_ = 0;
  double band_ = 0;
};

}  // namespace

std::vector<float> Instrument::Play(double pitch, double seconds) const {
  std::vector<float> samples(static_cast<size_t>((seconds + release) * kSampleRate));
  NoiseBand band(Hertz(pitch));
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double waver = vibrato * Ease(t / kVibratoOnset) * std::sin(2 * std::numbers::pi * kVibratoRate * t);
    const double hertz = Hertz(pitch + waver + bend * std::exp(-t / bendTime));
    // Adding up small steps lets the frequency change while the wave runs on without a jump.
    phase += hertz * kRadiansPerHertz;

    double value = noise * std::exp(-t / noiseDecay) * band.Next();
    for (const Overtone& overtone : overtones) {
      // Tested against the plain pitch, so vibrato can't switch an overtone on and off in
      // mid-note.
      if (Hertz(pitch) * overtone.ratio > kHighestOvertone) continue;
      value += overtone.gain * std::exp(-t / overtone.decay) * std::sin(phase * overtone.ratio);
    }
    samples[i] = static_cast<float>(value * Ease(t / attack) * Ease((seconds + release - t) / release));
  }
  return samples;
}

}  // namespace pomvel::baker
