#include "game/ui/world/track_bed.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/render/sprite_renderer.h"
#include "game/app/assets/asset_manager.h"
#include "game/model/map/transport.h"

namespace pomvel::game {
namespace {

/// The ground is seen at a slant, which halves its depth. Lengths and headings here are measured on the ground.
const Vec2 kGroundToWorld(1, 0.5f);
constexpr float kSpacing = 0.6f;
constexpr float kOverrun = 1.8f;

/// Rails look the same both ways, so their 36 sprites fill half a turn.
constexpr int kRailHeadings = 36;
constexpr int kStopHeadings = 8;
/// Above the ground and below all that stands on it.
constexpr float kRailDepth = 5;
/// Added to the track's own z. It is that of trains and scenery, among which a buffer stop stands.
constexpr float kStandingDepth = -2;

/// Which of so many even steps round a full turn is nearest to the direction.
int Heading(Vec2 direction, int steps) {
  const float turns = std::atan2(direction.y, direction.x) / (2 * std::numbers::pi_v<float>);
  return static_cast<int>(std::lround(turns * steps) + steps) % steps;
}

std::vector<Vec2> OnGround(std::span<const Vec3> points) {
  std::vector<Vec2> path;
  for (const Vec3& point : points) {
    const Vec2 place = Vec2(point) / kGroundToWorld;
    if (path.empty() || place != path.back()) path.push_back(place);
  }
  return path;
}

}  // namespace

std::vector<TrackBed::Piece> TrackBed::Plan(std::span<const Vec3> points) {
  std::vector<Vec2> path = OnGround(points);
  if (path.size() < 2) return {};
  const Vec2 beforeStart = glm::normalize(path[0] - path[1]);
  const Vec2 beyondEnd = glm::normalize(path.back() - path[path.size() - 2]);
  path.front() += beforeStart * kOverrun;
  path.back() += beyondEnd * kOverrun;

  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  const float step = length / std::round(length / kSpacing);

  std::vector<Piece> pieces;
  float along = step / 2;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 span = path[i] - path[i - 1];
    const std::string sprite = fmt::format("rail_{}", Heading(span, 2 * kRailHeadings) % kRailHeadings);
    for (; along < glm::length(span); along += step) {
      pieces.push_back({sprite, {(path[i - 1] + glm::normalize(span) * along) * kGroundToWorld, kRailDepth}});
    }
    along -= glm::length(span);
  }
  const auto addStop = [&](Vec2 end, Vec2 outward, float z) {
    pieces.push_back(
        {fmt::format("rail_stop_{}", Heading(outward, kStopHeadings)), {end * kGroundToWorld, z + kStandingDepth}});
  };
  addStop(path.front(), beforeStart, points.front().z);
  addStop(path.back(), beyondEnd, points.back().z);
  return pieces;
}

void TrackBed::OnEnable() {
  rails_ = &SceneObject::Create("rails", &Object());
  const Vec3 origin(Vec2(Object().GetTransform().Position()), 0);
  for (const Piece& piece : Plan(Object().Find<Transport>()->Points)) {
    SceneObject& object = SceneObject::Create(piece.Sprite, rails_);
    object.GetTransform().SetPosition(origin + piece.Position);
    object.Add<SpriteRenderer>().SetSprite(AssetManager::Instance()->GetSprite(piece.Sprite));
  }
}

void TrackBed::OnDisable() {
  // A line that comes back from the recycler runs somewhere else.
  if (rails_) rails_->Destroy();
}

}  // namespace pomvel::game
