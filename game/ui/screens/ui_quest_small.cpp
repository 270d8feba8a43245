#include "game/ui/screens/ui_quest_small.h"

#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/progress/quest_system.h"
#include "game/ui/framework/ui_root.h"
#include "kit/core/qn_messenger.h"

namespace pomvel::game {
namespace {

/// Of the first reward; empty without one.
std::string RewardText(const QuestConfig& quest) {
  if (quest.rewardCurrency.empty()) return {};
  const auto& [id, amount] = *quest.rewardCurrency.begin();
  const GlobalConfig::Resource* resource = WFConfig::Instance().Global.resources.TryGet(id);
  return TR::_("quest_reward_currency", amount, resource ? resource->assetIconSmall : id);
}

}  // namespace

void UIQuestSmall::Init() {
  _uiRoot = Object().Find<UIRoot>();
  QNMessenger::AddListener("QuestUpdated", Object(), [this] { UpdateDisplayedQuest(); });
}

void UIQuestSmall::UpdateDisplayedQuest() {
  const auto [id, quest] = Global::Instance()->QuestSystem->GetCurrentQuest();
  Object().SetActive(quest != nullptr);
  if (!quest) return;
  _currentQuestId = id;
  if (!quest->config) return;

  const bool isSolved = quest->state == QuestState::SOLVED;
  _uiRoot->UIShow("quest_active", !isSolved);
  _uiRoot->UIShow("quest_solved", isSolved);
  _uiRoot->UISetText("quest_reward_currency", RewardText(*quest->config));
  _uiRoot->UISetText("quest_description", TR::_(quest->config->description));
  ShowThumbnail(*quest->config);
}

void UIQuestSmall::OnClickCollectReward() {
  const std::string id = _currentQuestId;  // The payout moves on to the next quest.
  Global::Instance()->QuestSystem->PayoutReward(id);
}

void UIQuestSmall::ShowThumbnail(const QuestConfig& quest) {
  const bool isAboutBuilding = quest.solveAction == GameEvent::UPGRADE_AND_LOCKABLE_UNLOCK ||
                               quest.solveAction == GameEvent::UPGRADE_AND_LOCKABLE_ERA_UPGRADE;
  if (!isAboutBuilding || !quest.solveIdentifier) return;
  if (const LevelConfig::Node* node = WFConfig::Instance().CurrentLevel->nodes.TryGet(*quest.solveIdentifier)) {
    _uiRoot->UISetSprite("quest_thumbnail", node->previewSprite);
  }
}

}  // namespace pomvel::game
