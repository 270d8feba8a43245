/*
 * Puts together the templates for nodes, lines, trains and areas and hands them to the map
 * manager. Each template carries a step that links the new object's behaviours to its own
 * children, found by name, and to the badge templates that it will need later. The badges are
 * built along with the node, line and area templates and captured by their steps. Nodes, lines and
 * areas start inactive and show only once something switches them on.
 */
#include "game/scenes/world/world_templates.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/app/assets/sprite_asset.h"
#include "game/model/map/area.h"
#include "game/model/map/map_manager.h"
#include "game/model/map/node.h"
#include "game/model/map/polyline_gizmo.h"
#include "game/model/map/train_visual.h"
#include "game/model/map/transport.h"
#include "game/scenes/world/badges.h"
#include "game/scenes/world/world_picture.h"
#include "game/ui/world/area_signpost.h"
#include "game/ui/world/map_taps.h"
#include "game/ui/world/track_bed.h"

namespace pomvel::game {
namespace {

constexpr float kBuildingTapRadius = 2.6f;
constexpr float kTrainTapRadius = 1.3f;

// The radius and offset are captured by value, because the step runs after this function has
// returned.
Template::Step TapCircle(float radius, Vec2 offset = Vec2(0)) {
  return With<CircleCollider2D>([=](CircleCollider2D& circle) {
    circle.Radius = radius;
    circle.Offset = offset;
  });
}

// Unlike `WorldPicture`, this sets no sprite: the name is only the object's, and the picture has
// to come through `SpriteAsset`.
Template MapSprite(std::string name) {
  return Template(std::move(name)) | With<SpriteRenderer>() | With<SpriteAsset>();
}

/// A building's picture is part of the map's art, so the node itself draws nothing.
Template NodeObject() {
  // The tap area and its anchor are found by their places, 6 and 5.
  return Template("node",
                  {Template("marker"), Template("spare1"), Template("spare2"), Template("spare3"), Template("spare4"),
                   Template("anchor"), Template("tap_area") | TapCircle(kBuildingTapRadius) | With<NodeClickarea>()}) |
         TapCircle(kBuildingTapRadius) | With<PolylineGizmo>() |
         With<Node>([production = ProductionBadge(), refinery = RefineryBadge(), station = StationBadge(),
                     locked = LockedBuildingBadge()](Node& node) {
           node.Marker = node.Object().Descendant("marker");
           // The production badge is also the general one, so a node starts with it in both
           // fields.
           node.InWorldUITemplate = node.InWorldUITemplateProduction = production;
           node.InWorldUITemplateRefinery = refinery;
           node.InWorldUITemplateStation = station;
           node.InWorldUITemplateLocked = locked;
         }) |
         Inactive();
}

// The tap circle sits 0.4 above the train's origin. The shadow is found as "train_shadow" because
// `WorldPicture` names its object after the sprite, so a change of sprite name must be made in
// both places.
Template TrainObject() {
  return Template("train", {WorldPicture("train_shadow")}) | With<SpriteRenderer>() |
         TapCircle(kTrainTapRadius, {0, 0.4f}) | With<TransportClickarea>() | With<TrainVisual>([](TrainVisual& train) {
           train.FrontSprite = train.Object().Find<SpriteRenderer>();
           train.shadowTransform = train.Object().Descendant("train_shadow");
         });
}

// The circle on the line itself has radius 0; the one of 1.3 that takes taps belongs to the train.
// The train's template is nested in the line's step, so each line gets it through
// `TrainVisualTemplate`.
Template LineObject() {
  return Template("transport", {Template("marker")}) | TapCircle(0) | With<PolylineGizmo>() | With<TrackBed>() |
         With<Transport>([train = TrainObject(), badge = LineBadge(), locked = LockedLineBadge()](Transport& line) {
           line.Marker = line.Object().Descendant("marker");
           line.TrainVisualTemplate = train;
           line.InWorldUITemplate = badge;
           line.InWorldUITemplateLocked = locked;
         }) |
         Inactive();
}

// "middle" must stay first, since the area goes by position there, while "marker" is found by name
// and could move. The clouds' offset of -5 puts them in front of the art, which is at -2.
Template AreaObject() {
  // An area keeps its first child in its middle.
  return Template("area", {Template("middle"), Template("marker") | With<AreaSignpost>()}) |
         With<Area>([badge = AreaBadge()](Area& area) {
           area.Marker = area.Object().Descendant("marker");
           area.CloudsTemplate = WorldPicture("clouds");
           area.InWorldUITemplate = badge;
           area.CloudsOffset = {0, 0, -5};
         }) |
         Inactive();
}

}  // namespace

// Has to run before the manager makes any object from these templates. Whatever the fields held
// before is replaced.
void WireMapManager(MapManager& manager) {
  manager.BackgroundSpriteTemplate = MapSprite("background");
  manager.ArtSpriteTemplate = MapSprite("art");
  manager.NodeTemplate = NodeObject();
  manager.TransportTemplate = LineObject();
  manager.AreaTemplate = AreaObject();
  manager.ArtOffset = {0, 0, -2};  // That of the trains, which thereby pass behind and before the scenery.
}

}  // namespace pomvel::game
