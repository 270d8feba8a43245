#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_feedback.h"

namespace pomvel::game {

Template FeedbackDialog() { return Template("UIFeedback") | With<UIFeedback>() | Inactive(); }

}  // namespace pomvel::game
