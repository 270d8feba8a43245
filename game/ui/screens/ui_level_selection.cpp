#include "game/ui/screens/ui_level_selection.h"

namespace pomvel::game {

void UILevelSelection::Show(const OrderedMap<std::string, GlobalConfig::LevelInfo>&, std::string,
                            std::function<void(const std::string&)> onComplete) {
  _onComplete = std::move(onComplete);
  Object().SetActive(true);
}

void UILevelSelection::LoadLevel(std::string levelId) {
  Hide();
  const auto onComplete = _onComplete;  // A level that fails to load shows this screen anew.
  onComplete(levelId);
}

}  // namespace pomvel::game
