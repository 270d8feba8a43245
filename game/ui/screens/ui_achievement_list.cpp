/*
 * Builds rows from the achievement map and draws them with either a progress bar or a reward
 * button. It refreshes on start, when enabled, and on an update message while it is running. The
 * id stored on a row leads a click back to the achievement to pay out.
 */
#include "game/ui/screens/ui_achievement_list.h"

#include <algorithm>

#include "game/app/global.h"
#include "game/app/trackable_events.h"
#include "game/app/translation/tr.h"
#include "game/model/economy/wf_utils.h"
#include "game/ui/framework/ui_root.h"
#include "kit/core/qn_messenger.h"

namespace pomvel::game {

void UIAchievementList::OnStart() {
  Refresh();
  // Every batch of goods sends this, so a list that is out of sight waits until it is enabled again.
  QNMessenger::AddListener("achievementUpdated", Object(), [this] {
    if (IsRunning()) Refresh();
  });
}

void UIAchievementList::Refresh() {
  std::vector<Entry> entries;
  for (const auto& [id, data] : Global::Instance()->Achievements->AchievementMap) {
    // A goal above 0 also keeps the progress share from dividing by zero.
    if (data.config && data.tmpGoal > 0) {
      entries.push_back({data.config, id, data.level, data.tmpCurrent, data.tmpGoal, data.state});
    }
  }
  // Highest state first. The stable sort keeps the map's sequence among equal states, so rows do
  // not swap places between refreshes.
  std::ranges::stable_sort(entries, std::greater{}, &Entry::State);
  List().set(std::move(entries));
}

std::optional<Promise> UIAchievementList::SetContent(int, const Entry& entry, SceneObject& row) {
  // Written at each fill, since a row may come to show another achievement and its button pays out
  // whatever id is stored.
  row.Find<UIAchievementListEntry>()->achievementId = entry.Id;
  UIRoot& root = *row.Find<UIRoot>();
  const GlobalConfig::Resource* resource = WFConfig::Instance().Global.resources.TryGet(entry.Config->resourceId);
  root.UISetSprite("achievement_icon", resource ? resource->assetIconXL : "icon_trophy");
  root.UISetText("achievement_title", TR::_(entry.Config->title));
  root.UISetText("achievement_desc", TR::_(entry.Config->description));
  root.UISetText("achievement_reward_button_text", TR::_("achievement_reward_button_text"));

  const bool isFinished = entry.State == AchievementState::Finished;
  row.Descendant("RewardButton").SetActive(isFinished);
  row.Descendant("ProgressBar").SetActive(!isFinished);
  // The bar is hidden for a finished achievement, so its widgets can keep their old values.
  if (!isFinished) {
    root.UISetSpriteFillAmount("achievement_progress_percentage", entry.LevelProgressPercentage());
    root.UISetText("achievement_progress_text",
                   WFUtils::NiceNumber(entry.CurrentProgress) + "/" + WFUtils::NiceNumber(entry.LevelGoal));
  }
  return std::nullopt;
}

bool UIAchievementList::IsContentEntryEqual(const Entry& a, const Entry& b) const {
  return a.Config == b.Config && a.Level == b.Level && a.CurrentProgress == b.CurrentProgress &&
         a.LevelGoal == b.LevelGoal;
}

void UIAchievementListEntry::OnClickPayoutReward() {
  const std::string id = achievementId;  // The payout refills this row.
  Global::Instance()->Achievements->PayoutAchievementReward(id);
  TrackableEvents::Instance()->TrackCollectStar();
}

}  // namespace pomvel::game
