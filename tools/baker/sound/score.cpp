/*
 * Parses the text of a voice word by word into notes timed in steps, with a counter that each word
 * except a bar line moves on by one.
 */
#include "tools/baker/sound/score.h"

#include <sstream>
#include <stdexcept>

namespace pomvel::baker {
namespace {

int ReadPitch(const std::string& name) {
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  const bool fits = name.size() == 2 || (name.size() == 3 && (name[1] == '#' || name[1] == 'b'));
  const bool isNote = fits && name.front() >= 'A' && name.front() <= 'G' && name.back() >= '0' && name.back() <= '8';
  if (!isNote) throw std::invalid_argument("not a note: " + name);
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  // The octave string gives C 0 to B 11, so Bb5 is 12 * 6 + 11 - 1 = 82.
  return 12 * (name.back() - '0' + 1) + static_cast<int>(kOctave.find(name.front())) + accidental;
}

}  // namespace

Melody ReadMelody(std::string_view text) {
  Melody melody;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    if (word == "-") {
      for (Note& note : melody.notes) {
        // Extends each note that ends right here, so a whole chord grows together; after a rest
        // none matches.
        if (note.start + note.length == melody.steps) ++note.length;
      }
    } else if (word != ".") {
      std::istringstream chord(word);
      for (std::string name; std::getline(chord, name, '+');) melody.notes.push_back({ReadPitch(name), melody.steps});
    }
    ++melody.steps;
  }
  return melody;
}

}  // namespace pomvel::baker
