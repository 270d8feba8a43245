/*
 * Lists the sound effects as data: each score has a name, a step, a peak and one or more voices,
 * which pair an instrument with a string of notes. Nothing is rendered here, so changing a sound
 * means editing its entry. Every pitch used belongs to F major.
 */
#include "tools/baker/sound/orchestra.h"
#include "tools/baker/sound/repertoire.h"

namespace pomvel::baker {

using namespace orchestra;

// Fields left out take the defaults of Score, and those given must follow its order of
// declaration, as C++ demands of designated initializers. The voices of a score line up by
// position in their strings: in sfx_era the flute, marimba and bass all have notes in the 4th,
// 7th, 11th and 13th place, so a token added to one voice shifts its later notes against the
// others. The three train sounds peak at 0.06 to 0.11, the rest at 0.2 to 0.48.
std::vector<Score> SoundEffects() {
  return {
      // Trains make these three all day long, many at a time, so they stay well below the music.
      {.name = "sfx_train_start",
       .step = 0.045,
       .peak = 0.06,
       .voices = {{kSteam, 1, "F5 - . . C5 - . F5 - . C5"}, {kKnock, 0.08, "F3 . . . . . . F3"}}},
      {.name = "sfx_coins", .step = 0.05, .peak = 0.1, .echo = 0.15, .voices = {{kCoin, 1, "C6 A6 F6"}}},
      {.name = "sfx_store", .step = 0.07, .peak = 0.11, .voices = {{kKnock, 1, "F3 C4"}}},

      {.name = "sfx_tap", .step = 0.04, .peak = 0.28, .voices = {{kBubble, 1, "F5"}}},
      {.name = "sfx_open", .step = 0.05, .peak = 0.24, .echo = 0.1, .voices = {{kBubble, 1, "C5 G5"}}},
      {.name = "sfx_close", .step = 0.05, .peak = 0.2, .echo = 0.1, .voices = {{kBubble, 1, "F5 C5"}}},
      {.name = "sfx_denied", .step = 0.11, .peak = 0.26, .voices = {{kMarimba, 1, "A3 F3"}}},
      {.name = "sfx_ui_money",
       .step = 0.065,
       .peak = 0.28,
       .echo = 0.15,
       .voices = {{kCoin, 1, "C6 F6 -"}, {kKnock, 0.4, "F4"}}},
      {.name = "sfx_upgrade", .step = 0.04, .peak = 0.25, .echo = 0.1, .voices = {{kMarimba, 1, "F5 A5 C6"}}},
      {.name = "sfx_whistle",
       .step = 0.06,
       .peak = 0.26,
       .echo = 0.3,
       .voices = {{kWhistle, 1, "F5+A5+D6 - . . F5+A5+D6 - - - - -"}}},

      {.name = "sfx_unlock",
       .step = 0.075,
       .peak = 0.4,
       .echo = 0.35,
       .voices = {{kKnock, 0.8, "C4 F4"},
                  {kMarimba, 0.8, ". . F4 A4 C5 F5 A4+C5+F5 -", -0.2},
                  {kMusicBox, 0.6, ". . . . . . A5+F6 - -", 0.2}}},
      {.name = "sfx_reward",
       .step = 0.06,
       .peak = 0.36,
       .echo = 0.4,
       .voices = {{kMusicBox, 1, "C5 F5 A5 C6 . A5 C6+F6 - - -", -0.2},
                  {kCoin, 0.3, ". . . . . . . . A6 F6 C7 . A6", 0.3}}},
      {.name = "sfx_warp",
       .step = 0.05,
       .peak = 0.34,
       .echo = 0.6,
       .voices = {{kHarp, 1, "F3 A3 C4 D4 F4 G4 A4 C5 D5 F5 G5 A5 C6 D6", -0.3},
                  {kMusicBox, 0.9, ". . . . . . . . . . . . . . C6+F6 - - -", 0.3}}},
      {.name = "sfx_era",
       .step = 0.125,
       .peak = 0.48,
       .echo = 0.5,
       .voices = {{kFlute, 0.7, "C5 F5 A5 C6 - A5 Bb5 - D6 - E6 - F6 - - - - -"},
                  {kMarimba, 0.5, ". . . F4+A4+C5 - . F4+Bb4+D5 - . . G4+C5+E5 - A4+C5+F5 - -", -0.3},
                  {kBass, 0.8, ". . . F2 - - Bb2 - - - C3 - F2 - - - - -"},
                  {kMusicBox, 0.35, ". . . . . . . . . . . . F5 A5 C6 F6 A6 -", 0.3}}},
  };
}

}  // namespace pomvel::baker
