/*
 * Leads through numbered pages and keeps the outcome in the preferences. `Open` counts the showing
 * and starts at page 1. Mailing or rating stores the app's version and closes, whereas paging past
 * the end closes without storing one.
 */
#include "game/ui/screens/ui_feedback.h"

#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/wf_utils.h"
#include "game/ui/framework/ui_root.h"
#include "services/storage/preferences.h"
#include "services/system/application.h"
#include "services/system/links.h"

namespace pomvel::game {

void UIFeedback::Open() {
  Object().SetActive(true);
  _uiRoot = Object().Find<UIRoot>();
  Preferences& preferences = Preferences::Get();
  // Counted and flushed on opening, so that the showing is remembered even if the app ends before
  // an answer.
  preferences.SetInt("feedbackShowCount", preferences.GetInt("feedbackShowCount") + 1);
  preferences.Flush();
  _currentPage = 1;
  ShowCurrentPage();
}

void UIFeedback::ShowCurrentPage() {
  for (int page = 1; page <= lastPage; ++page) _uiRoot->UIShow(Format("page{0}", page), page == _currentPage);
}

void UIFeedback::OnClickNextPage() {
  // With `lastPage` at 2, the first click shows page 2 and the second raises the number to 3 and
  // closes.
  if (++_currentPage > lastPage) return Object().SetActive(false);
  ShowCurrentPage();
}

void UIFeedback::OnClickFeedback() {
  WFUtils::SendEmail(WFConfig::Instance().Global.feedbackEmail, TR::_("feedback_email_subject"), "");
  CloseForGood();
}

void UIFeedback::OnClickRate() {
  const std::string storePage = "market://details?id=" + Application::Identifier();
  Log::Info("OPEN: " + storePage);
  Links::Get().Open(storePage);
  CloseForGood();
}

void UIFeedback::CloseForGood() {
  Preferences::Get().SetString("feedbackVersion", Application::Version());
  Preferences::Get().Flush();
  Object().SetActive(false);
}

}  // namespace pomvel::game
