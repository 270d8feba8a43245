#pragma once

#include "kit/core/qn_listed_behaviour.h"

namespace pomvel::game {

/// Marks its object as something the tutorial's arrow can point at.
class TutorialObject final : public QNListedBehaviour<TutorialObject> {
 public:
  int tutorialObjectId = 0;
};

}  // namespace pomvel::game
