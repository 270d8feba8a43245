#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/baker/sound/instrument.h"

namespace pomvel::baker {

/// What one instrument plays. `notes` is a row of words, each one step long: a note ("C5", "F#4", "Bb3"), a chord
/// ("C4+E4+G4"), "-" to hold the word before, or "." to rest. A "|" only guides the eye.
struct Voice {
  Instrument instrument;
  double gain = 1;
  std::string notes;
  double pan = 0;  ///< from -1, left, to 1, right
};

/// The recipe of one sound file.
struct Score {
  std::string name;
  double step = 0.1;  ///< seconds
  double peak = 0.5;  ///< the loudest sample, as a share of full scale
  double echo = 0;    ///< how much of the room is heard
  double swing = 0;   ///< the share of a step by which every second step comes late
  bool loops = false;
  std::vector<Voice> voices;
};

struct Note {
  int pitch = 0;
  int start = 0;  ///< in steps, as is the length
  int length = 1;

  bool operator==(const Note&) const = default;
};

struct Melody {
  std::vector<Note> notes;
  int steps = 0;
};

/// Reads a voice's notes. Throws std::invalid_argument at a word that is not one.
Melody ReadMelody(std::string_view text);

}  // namespace pomvel::baker
