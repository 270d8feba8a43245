/*
 * Sends the camera to the spot on the first level's map that a tapped message is about. `Open`
 * picks the spot from the name of the thumbnail's sprite and from the label's text, and `MoveTo`
 * starts a routine that repeats the order to the camera. Routines that overlap share
 * `TargetPosition`, so the latest choice directs them all.
 */
#include "game/ui/screens/ui_tutorial_push_message_click.h"

#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/app/camera_position.h"
#include "game/app/global.h"
#include "game/app/pomvel_singleton.h"

namespace pomvel::game {
namespace {

constexpr float kZoom = 8;
constexpr float kSpeed = 50;
constexpr int kRepeats = 4;
// Four orders at this interval put the last one 0.15 seconds after the first.
constexpr double kRepeatInterval = 0.05;

constexpr Vec2 kLockedLand{35, -17};
constexpr Vec2 kNextEra{33.5f, -20};

struct Place {
  std::string_view thumbnail;
  std::string_view words;
  Vec2 position;
};

/// Of those that fit, the last one wins. The card of the quest about the first line shows the train that it brings.
constexpr Place kBuildings[] = {
    {"map1_area1_bldg1", "1", {17.29f, -53.69f}},
    {"map1_area1_bldg1", "2", {20, -48}},
    {"map1_area1_bldg1", "3", {38, -37}},
    {"map1_area1_bldg1", "truck", {18, -52}},
    {"EggsMilk2", "truck", {18, -52}},
    {"map1_area1_bldg2", "", {54, -45}},
    {"map1_area1_bldg3", "", {57, -55}},
};

}  // namespace

void UITutorialPushMessageClick::OnStart() {
  B_PushButton->Clicked.Connect(*this, [this] { Open(nullptr, *I_Thumbnail); });
}

void UITutorialPushMessageClick::Open(Ref<SceneObject>, const ui::Image& thumbnail) {
  if (PomvelSingleton::Instance()->levelID != "level0") return;
  const std::string picture = thumbnail.GetSprite() ? thumbnail.GetSprite()->Name() : "";
  // Does not return: a text about the next era still redirects the camera below.
  if (picture == "lock_quest") MoveTo(kLockedLand);
  // A message about the next era skips the buildings altogether.
  if (MoveToEra()) return;
  for (const Place& place : kBuildings) {
    // Goes on after a match. For "map1_area1_bldg1" and a text with both "1" and "2", two routines
    // start and the camera ends up at (20, -48).
    if (picture == place.thumbnail && Mentions(place.words)) MoveTo(place.position);
  }
}

bool UITutorialPushMessageClick::MoveToEra() {
  if (!Mentions("next era.")) return false;
  MoveTo(kNextEra);
  return true;
}

// A plain search within the text as it is displayed, so the words in the table must match the
// label's wording.
bool UITutorialPushMessageClick::Mentions(std::string_view words) const {
  return Contains(TM_Field->Find<ui::Label>()->Text(), words);
}

void UITutorialPushMessageClick::MoveTo(Vec2 target) { StartRoutine(Moverepeat(target, kZoom, kSpeed)); }

Routine UITutorialPushMessageClick::Moverepeat(Vec2 target, float zoom, float speed) {
  TargetPosition = target;
  for (int i = 0; i < kRepeats; ++i) {
    if (i > 0) co_await Seconds{kRepeatInterval};
    // Reads the shared field and not `target`, which lets a later tap redirect this routine.
    Global::Instance()->CameraPosition->SetMoveToPosition(TargetPosition, zoom, speed);
  }
}

}  // namespace pomvel::game
