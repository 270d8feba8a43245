/*
 * Checks the path from written melody to samples: text is read into notes, an instrument plays
 * them, and a score of voices is recorded into channels. The later tests record the real music and
 * sound effects and measure the samples.
 */
#include "tools/baker/sound/recording.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tools/baker/sound/repertoire.h"

namespace pomvel::baker {
namespace {

const Instrument kSine{.overtones = {{1, 1, 10}}, .release = 0.5};

TEST(Melody, ReadsNotesChordsHoldsAndRests) {
  const Melody melody = ReadMelody("C4 - . - | Bb3+F#5 - - A4");
  EXPECT_EQ(melody.steps, 8);
  // A note holds pitch, first step and length. The bar line takes no step, and a hold after a rest
  // prolongs the rest, so the chord starts at step 4.
  EXPECT_THAT(melody.notes, testing::ElementsAre(Note{60, 0, 2}, Note{58, 4, 3}, Note{78, 4, 3}, Note{69, 7, 1}));
  for (const char* slip : {"H4", "C", "Cx4", "C4++E4"}) EXPECT_THROW(ReadMelody(slip), std::invalid_argument) << slip;
}

TEST(Instrument, PlaysInTune) {
  const std::vector<float> tone = kSine.Play(69, 1);
  int cycles = 0;
  // Counts upward zero crossings in the first second, one per cycle.
  for (int i = 1; i < kSampleRate; ++i) cycles += tone[i - 1] < 0 && tone[i] >= 0;
  EXPECT_NEAR(cycles, 440, 1);
}

TEST(Recording, ALoopsLastNoteRingsOnAtItsStart) {
  Score score{.step = 0.25, .voices = {{kSine, 1, ". . . A4"}}};
  const Recording once = Record(score);
  score.loops = true;
  const Recording loop = Record(score);
  ASSERT_EQ(loop[0].size(), kSampleRate);
  // The one second of steps opens with rests, so the loop's start holds nothing but the release
  // that a single run plays after that second.
  for (int i = 0; i < 1000; ++i) ASSERT_NEAR(loop[0][i], once[0][kSampleRate + i], 1e-5) << i;

  score.voices.push_back({kSine, 1, "A4 . ."});
  EXPECT_THROW(Record(score), std::invalid_argument);
}

TEST(Recording, TheMusicIsLongAndJoinsWithoutAClick) {
  for (const std::vector<float>& channel : Record(Music())) {
    EXPECT_GE(channel.size(), 30u * kSampleRate);
    // Continues the line through the last two samples: 0.1 and 0.2 foresee 0.3.
    const float foreseen = 2 * channel.back() - channel[channel.size() - 2];
    EXPECT_NEAR(channel.front(), foreseen, 0.001);
  }
}

TEST(Recording, EffectsAreAudibleLeaveHeadroomAndStartAndEndInSilence) {
  for (const Score& score : SoundEffects()) {
    for (const std::vector<float>& channel : Record(score)) {
      const auto [lowest, highest] = std::ranges::minmax(channel);
      EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.03), testing::Lt(0.5))) << score.name;
      EXPECT_NEAR(channel.front(), 0, 0.001) << score.name;
      EXPECT_NEAR(channel.back(), 0, 0.001) << score.name;
    }
  }
}

}  // namespace
}  // namespace pomvel::baker
