#pragma once

#include <vector>

namespace pomvel::baker {

inline constexpr int kSampleRate = 44100;

/// One sine wave of an instrument's tone.
struct Overtone {
  double ratio = 1;  ///< of its frequency to the note's
  double gain = 1;
  double decay = 1;  ///< seconds in which it fades to 1/e
};

/// A timbre: decaying sine waves plus a band of noise round the note's pitch, under one envelope.
/// Every note starts and ends at zero, so no arrangement of notes can click.
struct Instrument {
  std::vector<Overtone> overtones;
  double attack = 0.003;  ///< seconds
  double release = 0.08;  ///< seconds it takes to die away once the note has ended
  double vibrato = 0;     ///< depth in semitones
  double bend = 0;        ///< semitones from the pitch at which a note starts, before it slides home
  double bendTime = 0.03;
  double noise = 0;  ///< gain of the breath, steam or rattle
  double noiseDecay = 1;

  /// The samples of one note, release included. `pitch` is in semitones, with middle C at 60.
  std::vector<float> Play(double pitch, double seconds) const;
};

}  // namespace pomvel::baker
