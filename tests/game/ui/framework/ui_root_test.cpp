/*
 * Checks how a UIRoot finds elements by name and changes their text, tint, geometry and click
 * action. As gives a widget a UIRootEntry with a name, ShowRoot puts such widgets under one root,
 * and the tests call the root's setters and then read the widgets directly. Nested roots, inactive
 * entries and changes made during a visit mark the limits of what a setter reaches.
 */
#include "game/ui/framework/ui_root.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "tests/support/widget_test.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using ui::Box, ui::Label;

class UIRoots : public WidgetTest {
 protected:
  static Template::Step As(std::string name) {
    // An empty name leaves the entry under its object's own name, as with Text("x") | As(""). The
    // name is captured by value because the step outlives this call.
    return With<UIRootEntry>([name](UIRootEntry& entry) { entry.OverwriteName = name; });
  }
  static Template Text(std::string name) { return Box(std::move(name)) | With<Label>(); }

  UIRoot& ShowRoot(std::vector<Template> children) {
    Show({Box("root", std::move(children)) | ui::Stretched() | With<UIRoot>()});
    return Part<UIRoot>("root");
  }
  const std::string& TextOf(std::string_view name) const { return Part<Label>(name).Text(); }
};

TEST_F(UIRoots, ASetterReachesEveryLiveElementOfTheNameThatHasThePart) {
  // Of the entries named "x", two must receive the text. The image has no label, the doomed one is
  // destroyed first, and "inner" belongs to the nested root.
  UIRoot& root = ShowRoot({Text("x") | As(""), Text("two names") | As("x") | As("y"), Pad("image") | As("x"),
                           Text("doomed") | As("x"), Box("nested", {Text("inner") | As("x")}) | With<UIRoot>()});
  Widget("doomed").DestroyNow();
  root.UISetText("x", "hello", colors::kRed);
  root.UISetText("nobody", "lost");
  EXPECT_EQ(TextOf("x"), "hello");
  EXPECT_EQ(TextOf("two names"), "hello");
  EXPECT_EQ(TextOf("inner"), "");
  EXPECT_EQ(Part<ui::Image>("image").Tint, colors::kWhite);

  root.UISetText("y", "again");
  EXPECT_EQ(TextOf("two names"), "again");
  // The second call gave no colour, so the red from the first one stays.
  EXPECT_EQ(Part<Label>("two names").Tint, colors::kRed);
  EXPECT_EQ(root.EnumComponents<Label>("x").ToVector().size(), 2u);
}

TEST_F(UIRoots, RegisteringByHandTakesInactiveAndNestedEntriesToo) {
  UIRoot& root =
      ShowRoot({Box("hidden") | As("") | Inactive(), Box("nested", {Text("inner") | As("")}) | With<UIRoot>()});
  // An entry that has never been active is not registered yet, so this call finds nothing to show.
  root.UIShow("hidden", true);
  EXPECT_FALSE(Widget("hidden").IsActive());

  root.RegisterAllChildrenManually();
  root.UIShow("hidden", true);
  root.UISetText("inner", "outer's");
  // Registering by hand has moved "inner" to the outer root, so the nested root no longer reaches
  // it and the text stays "outer's".
  Part<UIRoot>("nested").UISetText("inner", "nested's");
  EXPECT_TRUE(Widget("hidden").IsActive());
  EXPECT_EQ(TextOf("inner"), "outer's");
}

TEST_F(UIRoots, AVisitSurvivesErrorsAndChanges) {
  UIRoot& root = ShowRoot({Text("a") | As("x"), Text("b") | As("x")});
  // The visitor adds another "x" each time and then throws. Two logged errors show that the first
  // did not stop the visit and that the added elements were not visited, which would otherwise
  // never end.
  root.VisitComponents<Label>("x", [&](Label&) {
    (Text("new") | As("x")).Instantiate(root.Object());
    throw Error("broken");
  });
  EXPECT_THAT(std::exchange(log.exceptions, {}), ElementsAre("broken", "broken"));
}

TEST_F(UIRoots, GeometryChangesOnlyWhereItIsGiven) {
  UIRoot& root = ShowRoot({Pad("bar") | As("") | ui::Size(100, 20) | ui::Anchored(ui::anchor::kCenter)});
  root.UISetSize("bar", std::nullopt, 40);
  root.UISetPosition("bar", {30, 60});
  Frame();
  // The width was not given and stays 100. The position counts down from the top while the
  // rectangle counts up from the bottom: 960 - 60 - 40 = 860.
  EXPECT_EQ(RectOf("bar"), (Rect{30, 860, 100, 40}));

  root.UISetProgress("bar", UIRoot::ProgressAxis::Y, 0.5);
  // Values are limited to 0 to 1. NaN needs care of its own, since std::clamp would pass it
  // through. The 0.5 set on Y above must survive each change on X.
  for (const auto& [progress, scale] : {std::pair(1.7, 1.f), {-0.2, 0.f}, {0.25, 0.25f}, {NAN, 0.f}}) {
    root.UISetProgress("bar", UIRoot::ProgressAxis::X, progress);
    EXPECT_EQ(Widget("bar").GetTransform().LocalScale(), Vec3(scale, 0.5f, 1));
  }
}

TEST_F(UIRoots, OnlyTheLatestClickActionIsLeftEvenWhenItIsSetByAClick) {
  UIRoot& root = ShowRoot({Pad("button") | As("") | ui::Size(50, 50) | With<ui::Button>()});
  std::string heard;
  root.UIOnClick("button", [&] { heard += "first"; });
  root.UIOnClick("button", [&] {
    // Replaces the action that is running at this moment. The rest of the lambda still uses its
    // captures, so the root must keep the running action alive until it returns.
    root.UIOnClick("button", [&] { heard += "third"; });
    heard += "second ";
  });
  Tap("button");
  Tap("button");
  EXPECT_EQ(heard, "second third");
}

}  // namespace
}  // namespace pomvel::game
