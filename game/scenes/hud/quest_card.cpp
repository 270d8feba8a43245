/*
 * Builds the quest card: a thumbnail, the description and, on the right, either the reward or the
 * button that collects it. Both right-hand parts are always in the row, and the solved one starts
 * inactive. Two behaviours sit on the outer object; WirePushMessage gives one of them the parts of
 * the card that it needs.
 */
#include "game/app/tutorial_object.h"
#include "game/scenes/hud/hud.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_quest_small.h"
#include "game/ui/screens/ui_tutorial_push_message_click.h"

namespace pomvel::game {
namespace {

// This goes into the button's TutorialObject, so it must agree with the id that the tutorial uses
// for it.
constexpr int kCollectButtonTutorialId = 14;
constexpr float kCardWidth = 356;
constexpr float kCardHeight = 88;
constexpr float kThumbnailSize = 64;

Widget Thumbnail() {
  // The offset moves the seal 8 units out over the panel's top left corner.
  const Widget seal = Picture("icon_quest", theme::kIconSmall) | Anchored(anchor::kTopLeft, {-8, 8});
  return Stack({Icon("quest_thumbnail", kThumbnailSize - 6) | Shows("lock_quest"), seal}) | Skin("panel") |
         Size(kThumbnailSize, kThumbnailSize);
}

// The text in the collect button has the same name. The two are told apart by their parents,
// quest_active and quest_solved.
Widget Reward() { return Amount("quest_reward_currency") | TextSize(theme::kTextBody); }

Widget CollectButton() {
  return GoButton("button_quest_collect",
                  {Column({ButtonText() | Says("quest_collect"), Outlined("quest_reward_currency")}) | Spacing(-2)}) |
         Compact() | Pulses() | ClickSound("sfx_reward") | Calls(&UIQuestSmall::OnClickCollectReward) |
         With<TutorialObject>([](TutorialObject& target) { target.tutorialObjectId = kCollectButtonTutorialId; });
}

/// On the first level, a tap on the card leads to the place of its quest.
void WirePushMessage(UITutorialPushMessageClick& message) {
  const SceneObject& card = message.Object();
  // The behaviour sits on the outer stack, but the tap belongs to the row inside it, so the button
  // is looked up by name.
  message.B_PushButton = card.Descendant("quest_card").Find<ui::Button>();
  message.TM_Field = card.Descendant("quest_description");
  message.I_Thumbnail = card.Descendant("quest_thumbnail").Find<ui::Image>();
}

}  // namespace

Template QuestCard() {
  // The description may be 70 units high, which fits into the 72 that the padding leaves of the
  // card's 88.
  const Widget card = Row({
      Thumbnail(),
      Note("quest_description") | Ink(theme::kChocolate) | LeftAligned() | MaxHeight(kCardHeight - 18) | Grow(),
      Column({Note() | Says("quest_reward") | OneLine(), Reward()}) | Named("quest_active") | Spacing(0) | Width(84),
      Stack({CollectButton()}) | Named("quest_solved") | Width(96) | Inactive(),
  });
  return Stack({card | Named("quest_card") | Skin("card_small") | Padding({11, 6, 10, 10}) | Spacing(8) |
                Size(kCardWidth, kCardHeight) | Pressable()})
             .Renamed("UIQuestSmall") |
         Root() | With<UIQuestSmall>() | With<UITutorialPushMessageClick>(WirePushMessage);
}

}  // namespace pomvel::game
