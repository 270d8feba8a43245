/*
 * Builds the feedback dialog from two pages of the same layout, one asking for a rating and one
 * for a mail. UIFeedback handles the answers and the step from page to page. Both pages and the
 * dialog start hidden, so a page has to be activated as well as the dialog before a question
 * shows.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_feedback.h"

namespace pomvel::game {
namespace {

constexpr int kStars = 5;

// Grows to fill the row beside the decline button, which is fixed at 160.
Widget Answer(std::string name, std::string icon, std::string key) {
  return GoButton(std::move(name), {Picture(std::move(icon), 34), ButtonText() | Says(std::move(key))}) | Grow(2);
}

/// Both pages are alike in size, so that the way out stays under the finger.
Widget Question(const std::string& page, std::string portrait, Widget ornament, Widget answer) {
  // The page's name leads to its texts: "page1" gives "feedback_page1_title",
  // "feedback_page1_text" and "feedback_page1_decline".
  const std::string key = "feedback_" + page;
  // Declining calls the same method on both pages, so OnClickNextPage also has to deal with a
  // press on the second.
  const Widget decline =
      QuietButton("button_next_page") | Says(key + "_decline") | Width(160) | Calls(&UIFeedback::OnClickNextPage);
  return Column({
             Title() | Says(key + "_title"),
             Panel({Row({Picture(std::move(portrait)),
                         Column({std::move(ornament), Text() | Says(key + "_text")}) | Grow()})}) |
                 Padding({6, 10, 14, 0}),
             Row({decline, std::move(answer)}),
         }) |
         Named(page) | Spacing(14) | FadesIn() | Inactive();
}

}  // namespace

Template FeedbackDialog() {
  // Repeats one picture kStars times. Five stars of 42 with four gaps of 2 make a row 218 wide,
  // which pulses as a whole.
  const Widget stars = Row(Widgets(kStars, Picture("icon_star", 42))) | Spacing(2) | Pulses();
  const Widget letter = Centered(Picture("icon_mail", 56) | Bobs({0, 3}));
  return Dialog("UIFeedback",
                {
                    Question("page1", "mentor_cheer", stars,
                             Answer("button_rate", "icon_heart", "feedback_rate") | Calls(&UIFeedback::OnClickRate)),
                    Question("page2", "mentor", letter,
                             Answer("button_mail", "icon_mail", "feedback_mail") | Calls(&UIFeedback::OnClickFeedback)),
                    CloseButton() | Sends("close"),
                }) |
         With<UIFeedback>() | Closable() | Chimes("sfx_open") | Inactive();
}

}  // namespace pomvel::game
