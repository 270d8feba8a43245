/*
 * Builds the introduction to a new era as three pages stacked in one place. The pages all start
 * inactive, so none shows until it is switched on, and the single button below them calls
 * `UINewEraIntro::OnClickNextPage`. Goods and buildings are repeated slots whose object names end
 * in a number counted from 1.
 */
#include "engine/base/format.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_new_era_intro.h"

namespace pomvel::game {
namespace {

/// The same on every page, so that the button stays under the finger.
constexpr float kPageHeight = 450;

// Calls `slot` with "1", "2" and so on up to `UINewEraIntro::kSlots`. Taking the count from the
// behaviour's class keeps the layout in step with it when the count changes.
Widgets Slots(const std::function<Widget(const std::string& number)>& slot) {
  Widgets slots;
  for (int i = 1; i <= UINewEraIntro::kSlots; ++i) slots.push_back(slot(ToText(i)));
  return slots;
}

// The number ends the names of the row and its parts: for "2" they are `new_res2`,
// `new_res_image2`, `new_res_name2` and `new_res_value2`.
Widget Good(const std::string& number) {
  return Row({
             Icon("new_res_image" + number, 60),
             Heading("new_res_name" + number) | LeftAligned() | Grow(),
             Amount("new_res_value" + number) | Ink(theme::kDarkMint),
         }) |
         Named("new_res" + number) | Skin("panel") | Padding({14, 6});
}

Widget Building(const std::string& number) { return Icon("building_image" + number, 104); }

// Page 1 is named `era_intro_step1`. The number comes from the caller, so a new page needs a
// number not yet taken.
Widget IntroPage(int number, Widgets children) {
  return Column(std::move(children)) | Named(Format("era_intro_step{0}", number)) |
         Aligned(Align::kStretch, Align::kCenter) | Spacing(14) | FadesIn() | Inactive();
}

Widget Lead(std::string name) { return Heading(std::move(name)) | Wrapping(); }

Widget GoodsPage() {
  return IntroPage(1, {Centered(Picture("mentor_face")), Lead("top_text_congrats"), Column(Slots(Good)) | Spacing(6)});
}

// The whistle belongs to this page, apart from the `sfx_era` chime on the whole dialog.
Widget TrainPage() {
  return IntroPage(2, {Lead("top_text_train"), Centered(Sunburst(Icon("train_image", 260) | Bobs({0, 4}), 300))}) |
         Chimes("sfx_whistle");
}

Widget UpgradesPage() {
  const Widget arrow = Picture("glyph_arrow", 40) | Tinted(theme::kRaspberry) | Bobs({6, 0});
  return IntroPage(3, {
                          Lead("top_text_new_buildings"),
                          Panel({Row({Icon("train_image_old", 130), arrow, Icon("train_image_new", 160)})}),
                          Panel({Row(Slots(Building)) | Spacing(2)}),
                      });
}

}  // namespace

Template NewEraIntroScreen() {
  // The two confetti pictures mirror each other at the top corners and bob in opposite directions,
  // 6 against -6.
  return Dialog("UINewEraIntro",
                {
                    Picture("confetti") | Anchored(anchor::kTopLeft, {-10, 90}) | Bobs({0, 6}),
                    Picture("confetti") | Anchored(anchor::kTopRight, {10, 90}) | Bobs({0, -6}),
                    Centered(Ribbon() | Says("new_era_intro_title")),
                    Stack({GoodsPage(), TrainPage(), UpgradesPage()}) | MinHeight(kPageHeight),
                    GoButton("button_next_page") | Says("new_era_intro_next") | Calls(&UINewEraIntro::OnClickNextPage),
                }) |
         With<UINewEraIntro>() | Chimes("sfx_era") | Inactive();
}

}  // namespace pomvel::game
