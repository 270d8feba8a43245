#include "game/scenes/theme/blocks.h"
#include "game/scenes/tutorial/tutorial_screens.h"
#include "game/ui/screens/ui_tutorial_mentor.h"

namespace pomvel::game {
namespace {

constexpr float kBoxWidth = 510;
constexpr float kRise = 40;
/// Clear of the bars at the top and the bottom of the screen.
constexpr Vec2 kBelowTheHud{0, -185};
constexpr Vec2 kAboveTheMenu{0, 115};

/// Taps go through all of it but the button, to the overlay or the target.
Widget Speech(Widgets parts) {
  return Column({Box("paper") | Skin("speech") | Stretched() | Untouchable()}).Holding(std::move(parts)) |
         Padding({22, 18, 22, 22});
}

Widgets Words() {
  return {
      Text("mentor_text") | Bold(),
      Note("mentor_continue_hint") | Says("mentor_continue") | Ink(theme::kRaspberry) | Pulses() | Inactive(),
      GoButton("mentor_button") | TellsTutorial("next") | Inactive(),
  };
}

/// Her face beside the words.
Widget Aside() { return Row({Picture("mentor_face", theme::kIconLarge) | Untouchable(), Speech(Words()) | Grow()}); }

/// All of her above them.
Widget Address() {
  return Column({Centered(Picture("mentor") | Untouchable()), Speech(Words())}) | Spacing(-theme::kGap);
}

Widget MentorBox(std::string name, Widget content, Vec2 anchor, Vec2 offset) {
  return std::move(content) | Named(std::move(name)) | Entry("mentor_parent") | Width(kBoxWidth) |
         Anchored(anchor, offset) | Rises(kRise) | FadesIn() | Inactive();
}

}  // namespace

Template TutorialMentor() {
  return Layer("UITutorialMentor",
               {
                   MentorBox("mentor_small", Aside(), anchor::kTop, kBelowTheHud),
                   MentorBox("mentor_medium", Aside(), anchor::kBottom, kAboveTheMenu),
                   MentorBox("mentor_big", Address(), anchor::kCenter, {}),
               }) |
         Root() | With<UITutorialMentor>();
}

}  // namespace pomvel::game
