// "The Slow Train to Pomvel": 32 bars in F major, eight steps to a bar, in the form A A' B A'.

#include <map>
#include <sstream>

#include "tools/baker/sound/orchestra.h"
#include "tools/baker/sound/repertoire.h"

namespace pomvel::baker {
namespace {

using namespace orchestra;

constexpr int kBars = 32;

const std::string kTheme =
    "A5 - - G5 F5 - C5 - | E5 - F5 G5 - - C5 - | F5 - - E5 D5 - A4 - | C5 - D5 E5 - - . . | "
    "D5 - F5 - Bb5 - A5 G5 | A5 - F5 - C5 - - . | D5 - F5 A5 G5 - F5 - | G5 - - - . . F5 G5 | ";
const std::string kThemeChords = "F C/E Dm Am Bb F Gm C ";

const std::string kAnswer =
    "A5 - - G5 F5 - C5 - | E5 - F5 G5 - - C6 - | D6 - - C6 A5 - F5 - | A5 - G5 E5 - - . . | "
    "D5 - F5 - Bb5 - C6 D6 | C6 - A5 - F5 - G5 A5 | G5 - - D5 E5 - G5 - | F5 - - - - - . . | ";
const std::string kAnswerChords = "F C/E Dm Am Bb F C7 F ";

const std::string kBridge =
    "D5 - - - F5 - G5 A5 | G5 - - - E5 - C5 - | E5 - - - G5 - A5 C6 | A5 - - - F5 - D5 - | "
    "Bb5 - - A5 G5 - D5 - | A5 - - G5 F5 - C5 - | D5 - F5 - A5 - Bb5 - | G5 - - - - - . . | ";
const std::string kBridgeChords = "Bb C Am Dm Gm F Bb C7 ";

/// A second line under the last answer, in long notes.
const std::string kDescant =
    "C5 - - - A4 - - - | G4 - - - C5 - - - | F5 - - - D5 - - - | C5 - - - - - . . | "
    "Bb4 - - - D5 - - - | F5 - - - C5 - - - | Bb4 - - - - - - - | A4 - - - - - . . | ";

/// Each chord's two bass notes, then its three upper notes.
const std::map<std::string, std::vector<std::string>> kVoicings = {
    {"F", {"F2", "C3", "A3", "C4", "F4"}},    {"C/E", {"E2", "C3", "G3", "C4", "E4"}},
    {"Dm", {"D2", "A2", "A3", "D4", "F4"}},   {"Am", {"A2", "E2", "A3", "C4", "E4"}},
    {"Bb", {"Bb2", "F2", "Bb3", "D4", "F4"}}, {"Gm", {"G2", "D3", "Bb3", "D4", "G4"}},
    {"C", {"C3", "G2", "G3", "C4", "E4"}},    {"C7", {"C3", "G2", "Bb3", "E4", "G4"}},
};

std::string Repeat(int times, std::string_view bar) {
  std::string notes;
  for (int i = 0; i < times; ++i) notes += bar;
  return notes;
}

/// Plays one bar of `figure` for each chord. A digit in the figure stands for that note of the chord's voicing.
std::string Accompany(const std::string& chords, std::string_view figure) {
  std::string notes;
  std::istringstream names(chords);
  for (std::string name; names >> name;) {
    for (const char sign : figure) {
      notes += sign >= '0' && sign <= '9' ? kVoicings.at(name).at(sign - '0') : std::string(1, sign);
    }
    notes += " | ";
  }
  return notes;
}

}  // namespace

Score Music() {
  const std::string all = kThemeChords + kAnswerChords + kBridgeChords + kAnswerChords;
  const std::string rest = Repeat(kBars / 4, ". . . . . . . . | ");
  const std::string_view skip = ". . 2+3+4 . . . 2+3+4 3";
  const std::string_view ripple = "2 3 4 3 2 3 4 3";
  return {
      .name = "music",
      .step = 0.3,
      .peak = 0.36,
      .echo = 0.5,
      .swing = 0.16,
      .loops = true,
      .voices = {
          {kMusicBox, 0.55, kTheme + kAnswer + rest + kAnswer, 0.15},
          {kFlute, 0.27, rest + rest + kBridge + rest, -0.1},
          {kFlute, 0.14, rest + rest + rest + kDescant, -0.35},
          {kMarimba, 0.16, Accompany(kThemeChords + kAnswerChords, skip) + rest + Accompany(kAnswerChords, skip), -0.4},
          {kHarp, 0.2, rest + rest + Accompany(kBridgeChords, ripple) + rest, 0.4},
          {kStrings, 0.055, rest + Accompany(kAnswerChords + kBridgeChords + kAnswerChords, "2+3+4 - - - - - - -")},
          {kBass, 0.42, Accompany(all, "0 - - . 1 - - .")},
          {kBrush, 0.05, Repeat(kBars, "F7 . C8 F7 F7 . C8 F7 | "), 0.3},  // the wheels on the rails
      }};
}

}  // namespace pomvel::baker
