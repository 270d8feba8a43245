/*
 * Turns a place on the track into a sprite, a tilt and a shadow. SetPosition samples the track to
 * get a direction, and Refresh numbers that direction before SetSprite and SetShadow, which both
 * read the number. Refresh also runs from OnFrame, so a change of cargo, kind or era on the line
 * shows without a call from the line.
 */
#include "game/model/map/train_visual.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/render/gizmos.h"
#include "engine/render/sprite_renderer.h"
#include "game/app/assets/asset_manager.h"
#include "game/app/global.h"
#include "game/app/pomvel_singleton.h"
#include "game/model/map/transport.h"
#include "kit/core/qn_poly_line.h"

namespace pomvel::game {

void TrainVisual::Attach(Transport& line, LevelConfig::Train& train) {
  parentTransport = line;
  direction = Vec3(0);
  SetConfig(train);
}

void TrainVisual::SetConfig(LevelConfig::Train& config) {
  Config = config;
  // Forgetting the last look makes SetSprite run in full, even if the new config leads to an equal
  // look.
  shown_.reset();
  Refresh();
}

void TrainVisual::SetPosition(float f, Vec3 offset, std::span<const Vec3> points, float dirMultiplier) {
  const auto pointAt = [&](float fraction) { return QNPolyLine::GetPoint(points, fraction, false) + offset; };
  const float reach = DirectionClacOffset * dirMultiplier;
  GetTransform().SetPosition(pointAt(f) + Offset);
  // With f 0.5 and a reach of 0.01 this runs from the point at 0.49 to the one at 0.51; a
  // multiplier of -1 swaps them and so turns the direction round.
  direction = Normalized(pointAt(f + reach) - pointAt(f - reach));
  Refresh();
}

void TrainVisual::OnFrame() {
  if (Config && parentTransport) Refresh();
}

void TrainVisual::Refresh() {
  dirIdx = GetSpriteIndex(direction, Config->numDirections);
  SetSprite();
  SetShadow();
}

int TrainVisual::GetSpriteIndex(Vec3 direction, int numDirections) {
  const Vec2 v = ScaledDirection(direction);
  const float degrees = angleOffset + std::atan2(v.y, v.x) * 57.29578f;
  // Brings any angle into one turn: -90 degrees becomes 270, or 0.75. With 32 directions that
  // gives 15 * 0.75 = 11.25, so index 11.
  const float turns = (degrees - std::floor(degrees / 360) * 360) / 360;
  // A sliver below 0 degrees rounds up to a whole turn.
  const int index = turns < 1 ? Truncate((static_cast<float>(numDirections) * 0.5f - 1) * turns) : 0;

  const float tilt = index == 11 ? 6.9f : index == 0 ? 6.76f : 0;
  GetTransform().SetRotation(EulerRotation({0, 0, tilt}));
  return index;
}

std::optional<std::string> TrainVisual::Look::SpriteName() const {
  constexpr int kKindsPerLevel = 3;
  constexpr int kErasWithArt = 4;
  if (EnumName(kind).empty() || era < 1 || era > kErasWithArt) return std::nullopt;
  const int level = static_cast<int>(kind) / kKindsPerLevel;
  const int chain = static_cast<int>(kind) % kKindsPerLevel;
  // Candy is 5, so level 1 and chain 2: loaded, in era 2 and direction 4, it gives
  // "map2_area2_vehicles3_loaded_4".
  return fmt::format("map{}_area{}_vehicles{}_{}{}", level + 1, era, chain + 1, isLoaded ? "loaded_" : "", dirIdx);
}

void TrainVisual::SetSprite() {
  const Look look{parentTransport->nodeType, parentTransport->EraLevel, !parentTransport->IsEmpty(), dirIdx};
  if (std::exchange(shown_, look) == look) return;
  // A look without a name leaves the config's present asset in use.
  if (std::optional<std::string> name = look.SpriteName()) Config->asset = std::move(*name);
  FrontSprite->SetSprite(Global::Instance()->AssetManager->GetSprite(Config->asset));
}

void TrainVisual::SetShadow() {
  const auto& placements = PomvelSingleton::Instance()->shadowPlacements;
  if (!shadowTransform || dirIdx < 0 || dirIdx >= Config->numDirections / 2 || dirIdx >= std::ssize(placements)) return;
  shadowTransform->GetTransform().SetLocalPosition(placements[dirIdx].shadowPosition);
  shadowTransform->GetTransform().SetLocalRotation(EulerRotation(placements[dirIdx].shadowRotation));
}

void TrainVisual::OnDrawGizmos() {
  Gizmos::SetColor(colors::kRed);
  Gizmos::DrawRay(GetTransform().Position(), direction * 2.f);
  Gizmos::SetColor(colors::kBlue);
  Gizmos::DrawRay(GetTransform().Position(), Vec3(ScaledDirection(direction), 0) * 2.f);
}

}  // namespace pomvel::game
