/*
 * Checks how objects in a tree share transforms, how searches walk the tree and how calls and
 * messages travel along it. The probes write their hooks and messages into one trace, which Noted
 * returns and empties.
 */
#include "tests/engine/scene/probe.h"

namespace pomvel {
namespace {

using Hierarchy = SceneTest;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, Vec3(expected)) < 1e-4f; }

TEST_F(Hierarchy, ChildrenFollowTheirParentAndCanLeaveWithoutMoving) {
  SceneObject& parent = (Template("parent", {Template("child") | At({1, 0, 0})}) | Scaled(Vec3(2))).Instantiate();
  Transform& child = parent.Child(0).GetTransform();
  EXPECT_THAT(child.Position(), IsNear(Vec3(2, 0, 0)));

  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetRotation(EulerRotation({0, 0, 90}));
  // The child's offset of 1 is doubled and turned from x to y, then added to (10, 0, 0).
  EXPECT_THAT(child.Position(), IsNear(Vec3(10, 2, 0)));
  EXPECT_THAT(child.InverseTransformPoint({10, 4, 0}), IsNear(Vec3(1, 0, 0)));
  // An object may not be put below its own descendant, as that would close a loop.
  EXPECT_THROW(parent.SetParent(child.Object()), ArgumentError);

  // Leaving keeps the world pose, scale included, so a local step of 1 is still 2 units long.
  child.Object().SetParent(nullptr);
  EXPECT_THAT(child.TransformPoint({1, 0, 0}), IsNear(Vec3(10, 4, 0)));
  child.Object().SetParent(parent);
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(Hierarchy, SearchesGoInPreOrderAndPassOverWhatIsOff) {
  SceneObject& root =
      Template("root", {Probed("off", {Probed("below")}) | Inactive(), Probed("a", {Probed("a1")}), Probed("b")})
          .Instantiate();
  const auto names = [](const std::vector<Ref<Probe>>& probes) {
    std::string text;
    for (const Ref<Probe>& probe : probes) text += probe->Object().Name() + " ";
    return text;
  };
  EXPECT_EQ(names(Scene::Current().FindAll<Probe>()), "a a1 b ");
  // An index past the end means the last place.
  root.Descendant("a").SetSiblingIndex(100000);
  EXPECT_EQ(names(root.FindAllInChildren<Probe>(Search::kIncludingInactive)), "off below b a a1 ");
  EXPECT_EQ(SceneObject::Create("leaf", root.FindChild("a/a1")).FindInParents<Probe>()->Object().Name(), "a1");
}

TEST_F(Hierarchy, DeliveryStopsAtTheFirstRunningHandlerButMessagesReachAll) {
  SceneObject& a = Probed("a", {Probed("b", {Probed("c")})}).Instantiate();
  SceneObject& c = a.Descendant("c");
  c.Find<Probe>()->SetEnabled(false);
  // Throws away the hooks noted while the tree was made.
  Noted();

  // The probe on c is off, so the call passes on to b and stops there. The messages below reach c
  // all the same.
  EXPECT_EQ(c.DeliverUp<Probe>([](Probe& probe) { probe.Note("got"); })->Name(), "b");
  c.SendUp("up");
  a.SendDown("down");
  a.Send("own");
  EXPECT_EQ(Noted(), "b.got c.up b.up a.up a.down b.down c.down a.own");
}

TEST_F(Hierarchy, FocusIsReportedOnlyWhenItChanges) {
  Started("a");
  // The game starts with focus, so the first call changes nothing.
  for (const bool hasFocus : {true, false, false, true}) engine.SetFocus(hasFocus);
  EXPECT_EQ(Noted(), "a.blur a.focus");
}

}  // namespace
}  // namespace pomvel
