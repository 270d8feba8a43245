// A line's train as the player sees it: a row of visuals on the track.

#include "engine/render/gizmos.h"
#include "engine/render/sprite_renderer.h"
#include "game/app/global.h"
#include "game/app/pomvel_singleton.h"
#include "game/model/map/train_visual.h"
#include "game/model/map/transport.h"
#include "game/model/time/game_time.h"
#include "kit/core/qn_object_recycler.h"
#include "kit/core/qn_poly_line.h"

namespace pomvel::game {

void Transport::AddVisual(const std::string& trainId, bool isWaggon) {
  LevelConfig::Train& train = levelConfig().trains.at(trainId);
  // Wagons are made transparent for good, so they are recycled among themselves.
  const std::string group = TrainVisualTemplate.Name() + (isWaggon ? "_waggon" : "");
  SceneObject& object = QNObjectRecycler::Instance()->GetObjectAt(group, GetTransform().Position(), kNoRotation,
                                                                  TrainVisualTemplate, true);
  const Ref<TrainVisual> visual = object.FindInChildren<TrainVisual>();
  TrainVisuals.push_back(visual);
  visual->Attach(*this, train);
  if (isWaggon) {
    // Inactive renderers are included, since one switched on later would otherwise show.
    for (const auto& renderer : object.FindAllInChildren<SpriteRenderer>(Search::kIncludingInactive)) {
      renderer->Tint = colors::kClear;
    }
  }
  visual->Object().SetActive(IsTrainShown());
}

void Transport::ResetTrainVisual() {
  // The visuals need no call from here: they read the line's kind and era at their next refresh
  // and change their art then. Without a known kind the old one stays.
  ResetInWorldUI();
  Config->previewSprite = EraTrain();
  if (const std::optional<NodeType> kind = ChainKind()) nodeType = *kind;
}

std::optional<Transport::NodeType> Transport::ChainKind() const {
  if (!To) return std::nullopt;
  return PomvelSingleton::Instance()->TransportNodeTypeHandler(To->Name);
}

void Transport::Cleanup() {
  CancelAllCalls();
  // The list is emptied before the first deposit, so a second Cleanup, as when a deposited object
  // is destroyed, finds nothing to deposit again.
  for (const Ref<TrainVisual>& visual : std::exchange(TrainVisuals, {})) {
    if (visual) visual->Object().FindInParents<QNObjectRecyclerDepositMe>()->Deposit();
  }
}

void Transport::OnFrame() {
  UpgradeAndLockable::OnFrame();
  for (const Ref<TrainVisual>& visual : TrainVisuals) visual->Object().SetActive(IsTrainShown());
  // While the line is halted the visuals keep their last places. A direction needs at least two
  // points.
  if (!IsHalted() && Points.size() >= 2) PlaceVisuals();
}

double Transport::TrackFraction() const {
  if (!DestinationNode) return CurrentNode == From ? 0 : 1;
  const double now = Global::Instance()->GameTime->CurrentTime;
  // For a trip from 100 to 140, at time 110 a quarter is covered: 0.25 on the way to `To`, 0.75 on
  // the way back.
  const double covered = ShareOfTime(now, LastTransportTimeStart, LastTransportTimeStop);
  return DestinationNode == From ? 1 - covered : covered;
}

void Transport::PlaceVisuals() {
  // Wagons trail behind the locomotive, so on the way to `From`, or standing there, they lie
  // towards `To`.
  const bool trailsTowardsTo = (DestinationNode ? DestinationNode : CurrentNode) == From;
  // Negative only on the way to `To`, so that the direction points against the motion both ways.
  const float dirMultiplier = DestinationNode && !trailsTowardsTo ? -1 : 1;
  // Turns a distance into a fraction of the track: 2 on a track of 50 is 0.04, so behind a
  // locomotive at 0.5 bound for `To` the wagons sit at 0.46, 0.42 and so on. A track without
  // length would divide by zero.
  const float spacing = pointsLength > 0 ? Config->waggonDistance / pointsLength : 0;
  const Vec3 origin = GetTransform().Position();

  double fraction = TrackFraction();
  for (const Ref<TrainVisual>& visual : TrainVisuals) {
    visual->SetPosition(static_cast<float>(fraction), origin, Points, dirMultiplier);
    fraction += trailsTowardsTo ? spacing : -spacing;
  }
}

void Transport::OnDrawGizmos() {
  if (!From || Points.size() < 2) return;
  const Vec3 onTrack = QNPolyLine::GetPoint(Points, static_cast<float>(TrackFraction()), true);
  Gizmos::SetColor(colors::kMagenta);
  Gizmos::DrawWireSphere(GetTransform().Position() + onTrack, 0.25f);
}

}  // namespace pomvel::game
