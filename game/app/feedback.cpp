/*
 * Waits until the condition for the next rating prompt is met, then opens the feedback screen
 * after a configured delay. `Init` picks the condition by the stored count of prompts and starts
 * one routine, which polls the condition and then hands over to the delay.
 */
#include "game/app/feedback.h"

#include "game/app/global.h"
#include "game/model/config/wf_config.h"
#include "game/ui/screens/ui_feedback.h"
#include "services/storage/preferences.h"

namespace pomvel::game {
namespace {

constexpr double kCheckInterval = 10;

// Gives nothing for an index outside the list and for an empty entry. With three conditions,
// counts 0 to 2 select one and a count of 3 means no prompt.
std::optional<Amounts> ConditionOfPrompt(int index) {
  const auto& conditions = WFConfig::Instance().Global.feedbackConditions;
  return index >= 0 && index < std::ssize(conditions) ? conditions[index] : std::nullopt;
}

}  // namespace

void Feedback::Init() {
  _feedbackShowCount = Preferences::Get().GetInt("feedbackShowCount");
  if (Preferences::Get().HasKey("feedbackVersion") || !ConditionOfPrompt(_feedbackShowCount)) return;
  StartRoutine(CheckFeedbackDialog());
}

Routine Feedback::CheckFeedbackDialog() {
  // `Init` has checked the same index, so there is a value here.
  const Amounts condition = ConditionOfPrompt(_feedbackShowCount).value();
  while (!Global::CheckRequirements(condition)) co_await Seconds{kCheckInterval};
  co_await ScheduleFeedbackDialog();
}

Routine Feedback::ScheduleFeedbackDialog() {
  co_await Seconds{WFConfig::Instance().Global.feedbackDialogDelay};
  Global::Instance()->UIFeedback->Open();
}

}  // namespace pomvel::game
