/*
 * Builds a bare `UIQuestSmall` object with its behaviour and no children.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_quest_small.h"

namespace pomvel::game {

Template QuestCard() { return Template("UIQuestSmall") | With<UIQuestSmall>(); }

}  // namespace pomvel::game
