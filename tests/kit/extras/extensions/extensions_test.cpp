/*
 * Checks small helpers for text, shapes, colours and dependency lookup, mostly at their edges:
 * null entries, equal rectangles, extreme ids and a field that is already filled.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/scene/engine.h"
#include "kit/core/qn_list.h"
#include "kit/extras/debug/qn_note.h"
#include "kit/extras/extensions/qn_color.h"
#include "kit/extras/extensions/qn_di_extensions.h"
#include "kit/extras/extensions/qn_list_extension.h"
#include "kit/extras/extensions/qn_shape_extensions.h"
#include "kit/extras/ui/qn_selection_base.h"

namespace pomvel {
namespace {

TEST(QNListExtension, WritesEveryElementWithASeparator) {
  using QNListExtension::ContentToString;
  const std::vector<const char*> words{"a", nullptr, "b"};
  // The separator follows the last element too, and a null element is written as nothing.
  EXPECT_EQ(ContentToString(&words), "[a, , b, ]");
  EXPECT_EQ(ContentToString(QNList<int>()), "[]");
  EXPECT_EQ(ContentToString(std::optional<std::vector<int>>()), "NULL");
}

TEST(QNShapeExtensions, CountEdgesAsInside) {
  EXPECT_EQ(QNBoundsExtension::ExtendToContain(Bounds::FromCorners(Vec3(0), Vec3(1)), {2, -1, 0.5f}),
            Bounds::FromCorners({0, -1, 0}, {2, 1, 1}));
  EXPECT_TRUE(QNRectExtension::ContainsOther({0, 0, 10, 10}, {0, 0, 10, 10}));
  // The second rectangle reaches y 15, beyond the 10 of the first.
  EXPECT_FALSE(QNRectExtension::ContainsOther({0, 0, 10, 10}, {0, 5, 10, 10}));
}

TEST(QNColor, HasAColourForEveryId) {
  // INT_MIN cannot be negated in an int, so a plain absolute value would overflow.
  const std::pair<int, Color> cases[] = {
      {7, colors::kBlue}, {-5, colors::kRed}, {6, colors::kYellow}, {INT_MIN, colors::kGrey}};
  for (const auto& [id, color] : cases) EXPECT_EQ(QNColor::ById(id), color) << id;
}

TEST(QNDIExtensions, OverwriteAFieldWithTheNearest) {
  const Engine engine;
  Ref<QNNote> note = SceneObject::Create().Add<QNNote>();
  SceneObject& parent = SceneObject::Create();
  const Ref<QNNote> nearest = parent.Add<QNNote>();
  // The field already holds a note from elsewhere; it is replaced by the one on the child's
  // parent.
  QNDIExtensions::DIResolve(SceneObject::Create("child", parent).Add<QNSelectionBase>(), note);
  EXPECT_EQ(note, nearest);
}

}  // namespace
}  // namespace pomvel
