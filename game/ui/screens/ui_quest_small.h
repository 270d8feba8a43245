#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

class UIRoot;
struct QuestConfig;

/// The HUD's card of the current quest. It is active exactly while there is one.
class UIQuestSmall final : public SceneBehaviour {
 public:
  void Init();
  void UpdateDisplayedQuest();
  void OnClickCollectReward();

 private:
  void ShowThumbnail(const QuestConfig& quest);

  Ref<UIRoot> _uiRoot;
  std::string _currentQuestId;
};

}  // namespace pomvel::game
