#include "game/scenes/hud/hud.h"

#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"

namespace pomvel::game {
namespace {

constexpr float kMargin = 8;
constexpr float kSecondRow = 80;
constexpr float kRightColumnWidth = 160;
/// Above the middle, where no popup reaches.
constexpr Vec2 kEraUpgradePlace{-16, 130};

}  // namespace

// The corners keep to the window's edges, so a wide window shows more of the map between them.
Template Hud() {
  return Layer("Hud", {
                          QuestCard() | Anchored(anchor::kTopLeft, {kMargin, -kSecondRow}),
                          Column({EraIndicator(), RunningBoosterBadge()}) | Width(kRightColumnWidth) |
                              Spacing(theme::kGapSmall) | Anchored(anchor::kTopRight, {-kMargin, -kSecondRow}),
                          SettingsButton() | Anchored(anchor::kTopRight, {-kMargin, -kMargin - theme::kGapSmall}),
                          EraUpgradeButton() | Anchored(anchor::kRight, kEraUpgradePlace),
                          MenuBar() | Anchored(anchor::kBottom),
                          ResourceBar() | Anchored(anchor::kTopLeft, {kMargin, -kMargin}),
                      });
}

}  // namespace pomvel::game
