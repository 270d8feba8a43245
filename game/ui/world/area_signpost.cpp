#include "game/ui/world/area_signpost.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/model/map/area.h"

namespace pomvel::game {
namespace {

/// The part of the screen in which a badge is clear of the edges, the HUD and the area's popup.
constexpr Vec2 kLowestOnScreen{0.2f, 0.36f};
constexpr Vec2 kHighestOnScreen{0.8f, 0.68f};
/// In world units.
constexpr Vec2 kCloudsMargin{6, 3};

}  // namespace

void AreaSignpost::OnFrame() {
  const Area& area = *Object().FindInParents<Area>();
  const Ref<Camera> camera = Camera::Main();
  if (!area.Visible || !camera) return;

  const auto toWorld = [&](Vec2 share) { return Vec2(camera->ScreenToWorldPoint({share * Screen::Size(), 0})); };
  const Vec2 middle = area.Bounds.center;
  const Vec2 reach = glm::max(Vec2(area.Bounds.extents) - kCloudsMargin, 0.f);
  const Vec2 inView = glm::clamp(middle, toWorld(kLowestOnScreen), toWorld(kHighestOnScreen));
  GetTransform().SetPosition({glm::clamp(inView, middle - reach, middle + reach), 0});
}

}  // namespace pomvel::game
