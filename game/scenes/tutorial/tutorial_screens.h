#pragma once

#include "engine/scene/template.h"

// What the tutorial shows over the game.

namespace pomvel::game {

Template TutorialOverlay();
Template TutorialArrow();
Template TutorialMentor();
Template TutorialSlides();

}  // namespace pomvel::game
