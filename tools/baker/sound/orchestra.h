/*
 * Holds the shared instruments as constants that scores copy into their voices, so tuning one
 * changes each score built with it. Designated initialisers set just the fields that matter to an
 * instrument and leave the rest at the defaults of Instrument; they must keep the order in which
 * that struct declares its fields. Being inline, each constant is one object however many sources
 * include it.
 */
#pragma once

#include "tools/baker/sound/instrument.h"

/// The toy band that plays both the music and the effects, which is why they sound well together.
namespace pomvel::baker::orchestra {

inline const Instrument kMusicBox{.overtones = {{1, 1, 0.55}, {2, 0.2, 0.25}, {4, 0.09, 0.1}, {6.27, 0.03, 0.04}},
                                  .release = 0.7};
inline const Instrument kMarimba{.overtones = {{1, 1, 0.26}, {4, 0.2, 0.05}, {9.9, 0.04, 0.015}}, .release = 0.25};
inline const Instrument kHarp{
    .overtones = {{1, 1, 0.6}, {2, 0.4, 0.3}, {3, 0.16, 0.18}, {4, 0.07, 0.1}}, .attack = 0.005, .release = 0.5};
inline const Instrument kBass{
    .overtones = {{1, 1, 0.55}, {2, 0.5, 0.3}, {3, 0.18, 0.16}, {4, 0.06, 0.1}}, .attack = 0.01, .release = 0.14};
inline const Instrument kFlute{.overtones = {{1, 1, 3}, {2, 0.2, 2}, {3, 0.07, 1.5}},
                               .attack = 0.05,
                               .release = 0.12,
                               .vibrato = 0.12,
                               .noise = 0.08};
// The slowest attack of the band, 0.5 against at most 0.05 where the others set one, so it suits
// long notes: the music holds its chords for a bar, 8 * 0.3 = 2.4 seconds.
inline const Instrument kStrings{
    .overtones = {{0.998, 0.6, 9}, {1.002, 0.4, 9}, {2.003, 0.2, 9}, {2.997, 0.07, 9}}, .attack = 0.5, .release = 0.6};
inline const Instrument kBrush{.attack = 0.012, .release = 0.04, .noise = 1, .noiseDecay = 0.045};

inline const Instrument kCoin{
    .overtones = {{1, 1, 0.11}, {2.01, 0.25, 0.06}, {2.76, 0.14, 0.035}}, .attack = 0.002, .release = 0.25};
inline const Instrument kBubble{.overtones = {{1, 1, 0.035}, {2, 0.12, 0.02}}, .bend = -9, .bendTime = 0.014};
inline const Instrument kKnock{.overtones = {{1, 1, 0.05}, {2.4, 0.3, 0.02}}, .bend = 5, .bendTime = 0.012};
inline const Instrument kSteam{.attack = 0.018, .release = 0.1, .noise = 1, .noiseDecay = 0.06};
inline const Instrument kWhistle{.overtones = {{1, 1, 2}, {2, 0.1, 1}, {3, 0.05, 1}},
                                 .attack = 0.03,
                                 .release = 0.07,
                                 .bend = -1.2,
                                 .bendTime = 0.04,
                                 .noise = 0.7};

}  // namespace pomvel::baker::orchestra
