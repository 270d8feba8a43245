#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

class UIRoot;

/// The HUD's card of the current quest, with a picture of what the quest is about; never an earlier quest's.
/// It is active exactly while there is a quest.
class UIQuestSmall final : public SceneBehaviour {
 public:
  void Init();
  void UpdateDisplayedQuest();
  void OnClickCollectReward();

 private:
  Ref<UIRoot> _uiRoot;
  std::string _currentQuestId;
};

}  // namespace pomvel::game
