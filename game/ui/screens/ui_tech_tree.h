#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

class UIRoot;

/// The head of the tech-tree screen: how far the era points have come through the eras, and the skill points to spend.
class UITechTree final : public SceneBehaviour {
 public:
  void UpdateEraProgress();

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<UIRoot> root;
};

/// Puts the number of achievements that wait to be collected on a button.
class UIButtonTechtree final : public SceneBehaviour {
 public:
  /// Listens from here on, because the application loads a level before the screens have started.
  void OnCreate() override;

 private:
  void UpdateBadge();

  Ref<UIRoot> root_;
};

/// Marks a skill's picture.
class UITechtreeSkill final : public SceneBehaviour {};

}  // namespace pomvel::game
