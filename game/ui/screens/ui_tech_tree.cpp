/*
 * Feeds the head of the tech-tree screen and the badge of a button. `MeasureBar` turns the total
 * production of the level's era resource into three lengths, and `UpdateEraProgress` lays them out
 * as the fill and the overlay when the screen starts and at each "updateEraProgress" message. The
 * skill points are read anew in every frame instead. The badge follows "achievementStateUpdated"
 * and vanishes at a count of zero.
 */
#include "game/ui/screens/ui_tech_tree.h"

#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/economy/storage.h"
#include "game/model/progress/achievements.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/screens/eras.h"
#include "kit/core/qn_messenger.h"

namespace pomvel::game {
namespace {

/// Lengths along the bar, on which each era has a stretch of its own.
struct EraBar {
  float filled = 0;
  float reached = 0;
  float unreached = 0;
};

// Spends `points` era by era, in the order of `eras`. Say three eras are each 50 wide and the
// first two need 100 and 200 points: 150 points fill 50 + 12.5 = 62.5, reach 100 and leave 50
// unreached.
EraBar MeasureBar(const LevelConfig& level, double points) {
  EraBar bar;
  for (const auto& [key, era] : level.eras) {
    // Below zero only after an era that was not completed. Exactly zero still reaches the next
    // era, with nothing filled.
    if (points < 0) {
      bar.unreached += era.progress_bar_width;
      continue;
    }
    // Points are not negative here, so the division happens only for a requirement above zero.
    const double fraction = points < era.era_points_required ? points / era.era_points_required : 1;
    bar.filled += static_cast<float>(fraction) * era.progress_bar_width;
    bar.reached += era.progress_bar_width;
    points -= era.era_points_required;
  }
  return bar;
}

}  // namespace

void UITechTree::OnStart() {
  root = Object().Find<UIRoot>();
  UpdateEraProgress();
  QNMessenger::AddListener("updateEraProgress", Object(), [this] { UpdateEraProgress(); });
}

void UITechTree::OnFrame() {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (level) root->UISetText("skillpoints", ToText(Global::Instance()->MetaStorage->Get(level->skillpointResource)));
}

void UITechTree::UpdateEraProgress() {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (!level) return;
  Achievements& achievements = *Global::Instance()->Achievements;
  const EraBar bar = MeasureBar(*level, Global::Instance()->TotalProduction->Get(level->eraResource));
  root->UISetText("techtree_era_title", Format(" {0}: ERA {1}", TR::_(EraKey(achievements.CurrentEraLevel)),
                                               EraOfYear(achievements.GetCurrentYear())));
  root->UISetSize("techtree_era_progress", {bar.filled, 0});
  root->UISetPosition("techtree_era_overlay", {bar.reached, 0});
  root->UISetSize("techtree_era_overlay", bar.unreached, std::nullopt);
}

void UIButtonTechtree::OnCreate() {
  root_ = Object().Find<UIRoot>();
  root_->RegisterAllChildrenManually();
  QNMessenger::AddListener("achievementStateUpdated", Object(), [this] { UpdateBadge(); });
  if (WFConfig::Instance().CurrentLevel) UpdateBadge();  // A button that first appears in the middle of a level.
}

void UIButtonTechtree::UpdateBadge() {
  const int count = Global::Instance()->Achievements->GetFinishedAchievementsCount();
  root_->UIShow("achievement_finished_indicator", count > 0);
  if (count > 0) root_->UISetText("achievement_finished_indicator_text", ToText(count));
}

}  // namespace pomvel::game
