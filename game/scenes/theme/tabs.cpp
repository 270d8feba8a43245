/*
 * Pairs a row of buttons with a stack of pages, of which one is active. The link between them is
 * position alone: button i belongs to page i, and the tree's shape is what Choose and ChooseOwn
 * navigate by.
 */
#include "game/scenes/theme/tabs.h"

#include "game/scenes/theme/blocks.h"

namespace pomvel::game {
namespace {

constexpr float kIconSize = 34;
constexpr const char* kChosenSkin = "button_raspberry";
constexpr const char* kOtherSkin = "button_quiet";

// Expects the grid of buttons as the first child and the stack of pages as the second, with a page
// for each button.
void Choose(const SceneObject& tabs, int chosen) {
  const SceneObject& buttons = tabs.Child(0);
  const SceneObject& pages = tabs.Child(1);
  for (int i = 0; i < buttons.ChildCount(); ++i) {
    Skin(i == chosen ? kChosenSkin : kOtherSkin)(buttons.Child(i));
    // Ink needs a label inside the button, such as the heading from TabButton.
    Ink(i == chosen ? colors::kWhite : theme::kChocolate)(buttons.Child(i));
    pages.Child(i).SetActive(i == chosen);
  }
}

// The button's parent is the grid, and the grid's parent is the whole widget.
void ChooseOwn(SceneObject& button) { Choose(*button.Parent()->Parent(), button.SiblingIndex()); }

}  // namespace

Widget Tabs(std::vector<Tab> tabs) {
  Widgets buttons;
  Widgets pages;
  for (Tab& tab : tabs) {
    buttons.push_back(std::move(tab.button) | OnClick(ChooseOwn));
    pages.push_back(std::move(tab.page));
  }
  // As many columns as tabs keeps the buttons in one row. The last step runs once both children
  // exist, and opens the first page.
  return Column({Grid(static_cast<int>(tabs.size()), buttons), Stack(pages) | Grow()}).Renamed("tabs") | Grow() |
         [](SceneObject& object) { Choose(object, 0); };
}

Widget TabButton(std::string name, std::string icon, std::string captionKey) {
  return SkinButton(kOtherSkin, std::move(name),
                    {Picture(std::move(icon), kIconSize), Heading() | Says(std::move(captionKey))});
}

}  // namespace pomvel::game
