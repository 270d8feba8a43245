/*
 * Takes objects made from a template out of a recycler, deposits them and checks which ones come
 * back, in what state and under which parent. Witness writes down each message with the active
 * flag and x position at the moment it arrives, which makes the order of activating, telling and
 * moving visible.
 */
#include "kit/core/qn_object_recycler.h"

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "tests/support/walks.h"

namespace pomvel {
namespace {

struct Witness : SceneBehaviour {
  std::vector<std::string> heard;

  void OnMessage(const Message& message) override {
    heard.push_back(Format("{0} {1} {2}", message.name, Object().IsActive(), GetTransform().Position().x));
  }
};

class Recycler : public testing::Test {
 protected:
  Engine engine;
  QNObjectRecycler& recycler = SceneObject::Create().Add<QNObjectRecycler>();
  const Template crate = Template("crate") | With<Witness>();
};

TEST_F(Recycler, HandsOutTheOldestThatStillExistsBeforeMakingMore) {
  SceneObject* const made[] = {&recycler.GetObject(crate, false), &recycler.GetObject(crate, false),
                               &recycler.GetObject(crate, false)};
  EXPECT_TRUE(made[0]->IsActive()) << "a new object is as its template made it";
  // Object 1 goes in twice but is listed once. The last argument moves object 2 alone under the
  // recycler, hence the single child.
  for (const int i : {0, 1, 1, 2}) QNObjectRecycler::DepositObject(*made[i], i == 2);
  EXPECT_THAT(TwoWalks(recycler.EnumAll()), testing::Each(testing::SizeIs(3)));
  EXPECT_THAT(recycler.Object().Children(), testing::SizeIs(1));
  made[0]->DestroyNow();

  EXPECT_EQ(&recycler.GetObject(crate, false), made[1]);
  EXPECT_EQ(&recycler.GetObject(crate, true), made[2]);
  EXPECT_TRUE(!made[1]->IsActive() && made[2]->IsActive());
  EXPECT_THAT(made, testing::Not(testing::Contains(&recycler.GetObject(crate, true))));
}

TEST_F(Recycler, TellsAnObjectWhileItIsActiveAndBeforeItMoves) {
  SceneObject& object = recycler.GetObjectAt({1, 0, 0}, kNoRotation, crate, true);
  QNObjectRecycler::DepositObject(object, 1.f, false);
  engine.RunFrame(0.9);
  EXPECT_TRUE(object.IsActive());
  engine.RunFrame(0.1);
  // OnRestart reports x 1, so the message comes after activation but before the move to 2.
  recycler.GetObjectAt({2, 0, 0}, kNoRotation, crate, true);
  EXPECT_THAT(object.Find<Witness>()->heard, testing::ElementsAre("OnDeposit True 1", "OnRestart True 1"));
  EXPECT_EQ(object.GetTransform().Position().x, 2);
}

TEST_F(Recycler, DepositsAllChildrenEvenWhenOneCannotLeave) {
  for (const auto depositAll : {&QNObjectRecycler::DepositAllChilds, &QNObjectRecycler::DespositAllChilds}) {
    SceneObject& shelf = SceneObject::Create();
    for (int i = 0; i < 3; ++i) recycler.GetObject(crate, true).SetParent(shelf);
    // This child is deposited but stays under the shelf, so a loop that waits for the shelf to
    // empty would not end.
    QNObjectRecycler::DepositObject(shelf.Child(0), false);
    depositAll(shelf, true);
    EXPECT_EQ(shelf.ChildCount(), 1);
    // The second round reuses the objects of the first, so the group stays at three.
    EXPECT_EQ(recycler.EnumAllByGroup("crate").ToVector().size(), 3u);
  }
}

}  // namespace
}  // namespace pomvel
