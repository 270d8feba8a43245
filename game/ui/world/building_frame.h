#pragma once

#include "engine/ui/rect_transform.h"

namespace pomvel::game {

/// An invisible child of a badge that spans both the badge and the building below it. Told to tap a building, players
/// tap its picture, so this is what the tutorial leaves open.
class BuildingFrame final : public ui::Element {
 public:
  /// Of the building, in world units: its width, and from the badge's tip to its foot.
  Vec2 Extent{0};

  void OnFrame() override;
};

}  // namespace pomvel::game
