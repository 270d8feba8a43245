#include "game/app/feedback.h"

#include "game/app/global.h"
#include "game/model/config/wf_config.h"
#include "game/ui/screens/ui_feedback.h"
#include "services/storage/preferences.h"

namespace pomvel::game {
namespace {

constexpr double kCheckInterval = 10;

}  // namespace

void Feedback::Init() {
  _feedbackShowCount = Preferences::Get().GetInt("feedbackShowCount");
  if (Preferences::Get().HasKey("feedbackVersion")) return;
  if (_feedbackShowCount < 0 || _feedbackShowCount >= std::ssize(WFConfig::Instance().Global.feedbackConditions))
    return;
  StartRoutine(CheckFeedbackDialog());
}

Routine Feedback::CheckFeedbackDialog() {
  const Amounts condition = WFConfig::Instance().Global.feedbackConditions[_feedbackShowCount];
  while (!Global::CheckRequirements(condition)) co_await Seconds{kCheckInterval};
  co_await ScheduleFeedbackDialog();
}

Routine Feedback::ScheduleFeedbackDialog() {
  co_await Seconds{WFConfig::Instance().Global.feedbackDialogDelay};
  Global::Instance()->UIFeedback->Open();
}

}  // namespace pomvel::game
