#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

class UIRoot;

/// Asks the player for a rating or a mail, on the pages "page1", "page2" and so on. For `Feedback`, which decides when
/// to ask, it stores how often it was shown and whether the player has answered.
class UIFeedback final : public SceneBehaviour {
 public:
  int lastPage = 2;

  void Open();
  void ShowCurrentPage();

  /// Past the last page, the player has declined.
  void OnClickNextPage();
  void OnClickFeedback();
  void OnClickRate();

 private:
  void CloseForGood();

  int _currentPage = 0;
  Ref<UIRoot> _uiRoot;
};

}  // namespace pomvel::game
