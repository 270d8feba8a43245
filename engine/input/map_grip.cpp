/*
 * Averages the fingers that are dragging and not wholly claimed by the UI into one center and one
 * spread, now and in the last frame, so that many fingers act as one grip.
 */
#include "engine/input/map_grip.h"

#include <ranges>

#include "engine/input/input.h"

namespace pomvel {

std::optional<MapGrip> MapGrip::Current() {
  auto dragging =
      Input::Fingers() | std::views::filter([](const Finger& f) { return f.IsDrag && f.ClaimedByUI != Claim::kAll; });
  if (dragging.empty()) return std::nullopt;

  const float share = 1 / static_cast<float>(std::ranges::distance(dragging));
  MapGrip grip;
  for (const Finger& finger : dragging) {
    grip.center += finger.ScreenPosition * share;
    grip.lastCenter += finger.LastPosition * share;
    grip.startCenter += finger.StartPosition * share;
  }
  // Needs a second pass: the distances are taken from the centers, which are finished only after
  // the first.
  for (const Finger& finger : dragging) {
    grip.spread += glm::distance(finger.ScreenPosition, grip.center) * share;
    grip.lastSpread += glm::distance(finger.LastPosition, grip.lastCenter) * share;
  }
  return grip;
}

}  // namespace pomvel
