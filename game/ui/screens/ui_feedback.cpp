#include "game/ui/screens/ui_feedback.h"

#include "services/storage/preferences.h"

namespace pomvel::game {

void UIFeedback::Open() {
  Object().SetActive(true);
  Preferences& preferences = Preferences::Get();
  preferences.SetInt("feedbackShowCount", preferences.GetInt("feedbackShowCount") + 1);
  preferences.Flush();
}

}  // namespace pomvel::game
