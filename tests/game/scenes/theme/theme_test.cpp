/*
 * Builds the theme's gallery on a canvas and checks its layout, the filling of a text and the look
 * of a button. The Theme constructor clears the translations and shows a new gallery for each
 * test, whose parts are then reached by widget name. A new window size is followed by a Frame
 * before anything is measured.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/app/translation/tr.h"
#include "game/ui/framework/ui_root.h"
#include "tests/game/scenes/theme/gallery.h"
#include "tests/support/widget_test.h"

namespace pomvel::game {
namespace {

class Theme : public WidgetTest {
 protected:
  Theme() {
    TR::SetTranslations(TRSettings{}, {});
    ShowCanvas(Gallery());
  }

  UIRoot& SheetRoot() const { return Part<UIRoot>("sheet"); }
};

TEST_F(Theme, EveryBlockFitsEveryWindow) {
  Widget("dialog").SetActive(true);
  for (const glm::ivec2& size : {glm::ivec2(360, 640), {540, 960}, {1920, 1080}}) {
    Screen::SetSize(size.x, size.y);
    Frame();
    for (const Ref<ui::Label>& label : canvas->FindAllInChildren<ui::Label>()) {
      EXPECT_FALSE(label->Overflows()) << label->Text();
    }
    for (const Ref<ui::Button>& button : canvas->FindAllInChildren<ui::Button>()) {
      // GetRect is compared with kTapSize as it stands, whereas the card limits below are in
      // screen pixels and so are multiplied by Canvas::Scale.
      const Vec2 buttonSize = button->GetRect().Size();
      EXPECT_GE(std::min(buttonSize.x, buttonSize.y), theme::kTapSize) << button->ToString();
    }
    for (const char* window : {"sheet", "dialog"}) {
      const Rect card = Widget(window).Descendant("card").Find<ui::RectTransform>()->ScreenRect();
      // The sheet's card reaches past the screen by its hem, so that much height is missing from
      // the intersection. The dialog has no such allowance and must be in view from top to bottom.
      const float hem = window == std::string_view("sheet") ? theme::kSheetHem * ui::Canvas::Scale() : 0;
      EXPECT_NEAR(card.Intersection(Screen::Area()).height, card.height - hem, 0.01);
      EXPECT_LE(card.width, theme::kScreenWidth * ui::Canvas::Scale() + 0.01);
    }
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(Theme, AWindowCanBeFilledBeforeItHasEverBeenShown) {
  Part<UIRoot>("dialog").UISetText("collect_text", "Take");
  canvas->Find<UIRoot>()->UISetText("collect_text", "not this root's");
  EXPECT_EQ(Part<ui::Label>("collect_text").Text(), "Take");
}

TEST_F(Theme, AButtonDipsWhenPressedAndIsGreyWhileUnusable) {
  const auto skin = [&] { return Part<ui::Image>("upgrade").ShownSprite()->Name(); };
  // A reference to the live value, so the later checks see each change without another lookup.
  const float& dip = Part<ui::RectTransform>("upgrade").Nudge.y;
  Press(CenterOf("upgrade"));
  EXPECT_LT(dip, 0);
  Release();
  EXPECT_EQ(dip, 0);

  SheetRoot().UISetInteractable("upgrade", false);
  Press(CenterOf("upgrade"));
  EXPECT_EQ(dip, 0);
  EXPECT_EQ(skin(), "button_grey");
  // The pointer is still down here, so the release belongs to a press that found the button
  // unusable.
  SheetRoot().UISetInteractable("upgrade", true);
  Release();
  EXPECT_EQ(skin(), "button_green");
}

}  // namespace
}  // namespace pomvel::game
