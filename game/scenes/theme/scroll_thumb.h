#pragma once

#include "engine/ui/rect_transform.h"

namespace pomvel::game {

/// Shows along the edge of its parent, a scroll view, which part of the content's height is in view. It is invisible
/// while all of it is.
class ScrollThumb final : public ui::Element {
 public:
  void OnLateFrame() override;
};

}  // namespace pomvel::game
