#include "game/ui/screens/ui_quest_small.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/map/transport.h"
#include "game/model/progress/quest_system.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/screens/eras.h"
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

/// Shown for a quest whose goal has no picture, so that the card never keeps an earlier quest's.
constexpr std::string_view kNeutralThumbnail = "icon_quest";

/// The train that a quest about the line brings: that of the era after the line's first for a rebuild, else that of
/// its first. Empty while the line is not on the map.
std::string TrainOf(const std::string& lineName, const LevelConfig::Transport& line, GameEvent solveAction) {
  const std::vector<Ref<Transport>> lines = Scene::Current().FindAll<Transport>();
  const auto found = std::ranges::find(lines, lineName, [](const Ref<Transport>& each) { return each->Name; });
  const std::optional<TrainKind> kind = found == lines.end() ? std::nullopt : (*found)->ChainKind();
  if (!kind) return {};
  const int era = line.initialEraLevel + (solveAction == GameEvent::UPGRADE_AND_LOCKABLE_ERA_UPGRADE ? 1 : 0);
  return TrainPicture(*kind, std::min(era, kEraCount));
}

/// What the quest is about: the building, the line's train or the land under the clouds. Empty when that has no
/// picture.
std::string ThumbnailOf(const QuestConfig& quest) {
  if (!quest.solveIdentifier) return {};
  const std::string& id = *quest.solveIdentifier;
  const LevelConfig& level = *WFConfig::Instance().CurrentLevel;
  switch (quest.solveAction) {
    case GameEvent::UPGRADE_AND_LOCKABLE_UNLOCK:
    case GameEvent::UPGRADE_AND_LOCKABLE_ERA_UPGRADE:
      if (const LevelConfig::Node* node = level.nodes.TryGet(id)) return node->previewSprite;
      if (const LevelConfig::Transport* line = level.transports.TryGet(id))
        return TrainOf(id, *line, quest.solveAction);
      return {};
    case GameEvent::AREA_UNLOCK:
      if (const LevelConfig::Area* area = level.areas.TryGet(id)) return area->previewSprite;
      return {};
    default: return {};
  }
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
  const std::string thumbnail = ThumbnailOf(*quest->config);
  _uiRoot->UISetSprite("quest_thumbnail", thumbnail.empty() ? kNeutralThumbnail : thumbnail);
}

void UIQuestSmall::OnClickCollectReward() {
  const std::string id = _currentQuestId;  // The payout moves on to the next quest.
  Global::Instance()->QuestSystem->PayoutReward(id);
}

}  // namespace pomvel::game
