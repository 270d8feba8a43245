/*
 * Defines the short-lived rewards shown over the game: coin bursts and rising numbers. Bursts are
 * pictures under a Fountain, while numbers move and fade by an animator pose. Lasts gives an
 * object the same time as its motion takes; the building's number goes without that step.
 * NamedTemplates returns world template and canvas widgets in one list, as Widget is an alias of
 * Template.
 */
#include "game/scenes/world/effects.h"

#include "engine/ui/animator.h"
#include "engine/ui/group.h"
#include "game/app/small_behaviours.h"
#include "game/scenes/theme/blocks.h"
#include "game/scenes/world/fountain.h"
#include "game/scenes/world/world_picture.h"
#include "game/ui/framework/ui_follow_object.h"

namespace pomvel::game {
namespace {

constexpr float kEffectDepth = -4;
constexpr float kSaleSeconds = 0.8f;
constexpr float kMilestoneSeconds = 1.5f;
/// From the middle of the screen to just above an open popup.
constexpr Vec2 kMilestoneOffset{0, 30};

Step Lasts(float seconds) {
  return With<DestroyIn>([=](DestroyIn& end) { end.Timeout = seconds; });
}

Step Spouts(Vec2 reach, float seconds) {
  return With<Fountain>([=](Fountain& fountain) {
    fountain.Reach = reach;
    fountain.Duration = seconds;
  });
}

/// Drifts up at an even pace, so that one number never catches up with the one before, and fades at the end.
Step FloatsAway(float distance, float seconds) {
  const auto pose = [=](ui::RectTransform& widget, float age) {
    constexpr float kFadeIn = 0.08f;
    constexpr float kFadeOut = 0.3f;
    const float progress = age / seconds;
    widget.Nudge.y = distance * progress;
    // The lower of two ramps counts. Over 1.5 seconds the first reaches 1 after 0.12, and the
    // second drops below 1 after 1.05, when a number rising 110 has climbed 77, and hits 0 at the
    // end.
    widget.Object().Find<ui::Group>()->Alpha = std::min(progress / kFadeIn, (1 - progress) / kFadeOut);
  };
  return [=](SceneObject& object) {
    // Comes first because it makes sure of the group whose alpha the pose sets.
    Untouchable()(object);
    object.Add<ui::Animator>().Add({pose, seconds});
  };
}

Template SaleCoins() {
  const Template coin = WorldPicture("fx_coin");
  const Template sparkle = WorldPicture("fx_sparkle");
  // Depth and scale sit on the burst, so the root's own position stays free for whoever spawns it.
  const Template burst = Template("burst", {coin, sparkle, coin, coin, sparkle, coin}) | At({0, 0, kEffectDepth}) |
                         Scaled({0.8f, 0.8f, 1}) | Spouts({3.6f, 2.8f}, kSaleSeconds);
  return Template("PFX_Coins", {burst}) | Lasts(kSaleSeconds);
}

Widget MilestoneCoins() {
  constexpr Color kConfetti[] = {theme::kRaspberry, theme::kMint, theme::kSky};
  constexpr int kHandfuls = 12;
  Widgets pieces;
  // Twelve rounds give 12 coins, 12 confetti, four in each colour, and a star on even rounds, 6 in
  // all: 30 pieces.
  for (int i = 0; i < kHandfuls; ++i) {
    pieces.push_back(Picture("fx_coin", 40));
    pieces.push_back(Picture("fx_confetti", 24) | Tinted(kConfetti[i % std::size(kConfetti)]));
    if (i % 2 == 0) pieces.push_back(Picture("fx_star", 34));
  }
  const Widget burst =
      Box("burst", pieces) | Anchored(anchor::kCenter, kMilestoneOffset) | Spouts({290, 300}, kMilestoneSeconds);
  return Box("UIPFX_Coins", {burst}) | Untouchable() | Chimes("sfx_reward") | Lasts(kMilestoneSeconds);
}

Widget MilestoneNumber() {
  // Twice the offset puts the number 60 above the middle, 30 over the point where the coins burst.
  const Widget number =
      Outlined("number", theme::kTextHuge + 8) | Ink(theme::kGold) | Anchored(anchor::kCenter, kMilestoneOffset * 2.f);
  return Box("UIFloatingNumber", {number}) | Root() | FloatsAway(110, kMilestoneSeconds) | Lasts(kMilestoneSeconds);
}

/// The building that spawns it also takes it back, after a second.
Widget BuildingNumber() {
  const Widget pill = DarkPill({Outlined("number", theme::kTextSmall + 1)}) | Padding({9, 0}) | Height(26) |
                      Anchored(anchor::kCenter, {0, -12});
  const Widget holder = Box("holder", {pill});
  return Box("UIObjFloatingNumber", {holder}) | Root() | FloatsAway(54, 1) |
         With<UIFollowObject>([](UIFollowObject& follower) {
           // Child 0 is the holder, so the follower hides that and not the object that carries the
           // follower itself.
           follower.HideObj = follower.Object().Child(0);
           follower.ShowBelowCamOrthoSize = ui::Sizing::kNoLimit;
         });
}

}  // namespace

std::vector<Template> NamedTemplates() { return {SaleCoins(), MilestoneCoins(), MilestoneNumber(), BuildingNumber()}; }

}  // namespace pomvel::game
