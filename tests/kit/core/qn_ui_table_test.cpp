/*
 * Checks an observable list on its own and then a table that shows such a list as rows. Setting
 * the list makes the table compare entries, fill rows through SetContent and hold back further
 * changes while a fill is pending.
 */
#include "kit/core/qn_ui_table.h"

#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"

namespace pomvel {
namespace {

using testing::ElementsAre;

// Registering calls an observer at once, which gives 0>0. During the first set the second observer
// removes the last, yet that one still hears 0>2 because the observers to call were fixed
// beforehand.
TEST(ListObserving, NotifiesASnapshotOfTheLiveObservers) {
  const LogCapture log;
  const Engine engine;
  KVO::ListObserving<int> list;
  std::string heard;
  SceneObject& scope = SceneObject::Create();
  Guid last;
  list.RegisterObserverScoped(scope, [&](auto, auto) { heard += "scoped "; });
  list.RegisterObserver([&](auto, auto) { list.RemoveObserver(last); });
  last = list.RegisterObserver(
      [&](auto previous, auto current) { heard += fmt::format("{}>{} ", previous->size(), current->size()); });
  scope.DestroyNow();

  list.set({1, 2});
  list.set(list.get());
  EXPECT_EQ(heard, "scoped 0>0 0>2 ");
  EXPECT_EQ(log.errors.size(), 1u);
}

struct Letters final : QNUITable<char> {
  std::string filled;
  std::optional<Promise> slowFill;

  std::optional<Promise> SetContent(int, const char& entry, SceneObject&) override {
    // Thrown before the entry is recorded, so a!c leaves ac: one bad row does not stop the rest.
    if (entry == '!') throw Error("bad row");
    filled += entry;
    return slowFill;
  }
  bool IsContentEntryEqual(const char& a, const char& b) const override { return a == b; }
};

class Table : public testing::Test {
 protected:
  Table() {
    SceneObject::Create().Add<QNObjectRecycler>();
    table.ContentTemplate = Template("row");
    table.ContentEmpty = SceneObject::Create();
  }

  /// Returns the entries that rows were filled with.
  std::string Show(std::string_view letters) {
    table.List().set({letters.begin(), letters.end()});
    return std::exchange(table.filled, "");
  }

  LogCapture log;
  Engine engine;
  Letters& table = SceneObject::Create().Add<Letters>();
};

TEST_F(Table, RefillsEveryRowOnAnyChangeAndNoneOtherwise) {
  EXPECT_EQ(Show("abc"), "abc");
  EXPECT_FALSE(table.ContentEmpty->IsActive());
  const std::size_t objects = Scene::Current().ObjectCount();

  EXPECT_EQ(Show("abc"), "");
  EXPECT_EQ(Show("a!c"), "ac");
  EXPECT_THAT(log.exceptions, ElementsAre("bad row"));
  EXPECT_EQ(Show(""), "");
  EXPECT_TRUE(table.ContentEmpty->IsActive());

  EXPECT_EQ(Show("xy"), "xy");
  table.Rebuild();
  EXPECT_EQ(table.filled, "xy");
  EXPECT_EQ(table.Object().ChildCount(), 2);
  EXPECT_EQ(Scene::Current().ObjectCount(), objects) << "rows are recycled";
}

TEST_F(Table, OnlyTheLatestChangeWaitsForASlowRebuild) {
  // This copy shares its outcome with the promise SetContent returns, so the test can end the fill
  // later.
  const Promise fill = table.slowFill.emplace();
  EXPECT_EQ(Show("a"), "a");
  table.slowFill.reset();
  for (const char* letters : {"b", "cc", "d"}) EXPECT_EQ(Show(letters), "");
  // A failed fill ends the wait too; b and cc have been replaced by d meanwhile.
  fill.Reject(Error());
  EXPECT_EQ(table.filled, "d");
}

}  // namespace
}  // namespace pomvel
