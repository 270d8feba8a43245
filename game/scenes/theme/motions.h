#pragma once

#include <string>

#include "game/scenes/theme/theme.h"

namespace pomvel::game {

// Steps that give a widget's animator a motion, which starts anew each time the widget appears. Those that move it move
// only its picture: it takes taps at its resting place all the while.

/// Comes up from `distance` below.
Step Rises(float distance);
Step FadesIn();
/// Swells and shrinks, to catch the eye.
Step Pulses();
/// Clockwise.
Step Spins(float turnsPerSecond);
/// Swings out by `reach` and back, turned as the widget is turned; with a flag, only while that is set.
Step Bobs(Vec2 reach, std::string flag = {});

}  // namespace pomvel::game
