/*
 * Pins down the order of a behaviour's hooks from creation to destruction, above all when hooks
 * themselves change the scene. Each probe adds "object.hook" to the trace and then runs the action
 * that the test has stored for that hook. Frame runs one frame and returns what was noted since
 * the last look, so a whole frame is compared as one string. Later tests cover stale refs, errors,
 * scene loads and a second engine after the first.
 */
#include "engine/base/per_game.h"
#include "tests/engine/scene/probe.h"

namespace pomvel {
namespace {

using Lifetime = SceneTest;
using testing::ElementsAre;

TEST_F(Lifetime, HooksWaitForTheWholeTemplateAndForActivation) {
  SceneObject& a = Probed("a", {Probed("b"), Probed("c") | Inactive()}).Instantiate();
  EXPECT_EQ(Noted(), "a.create b.create a.enable b.enable");
  EXPECT_EQ(Frame(), "a.start b.start a.frame b.frame");

  a.SetActive(false);
  // Switching c on has no effect yet, since its parent is off. Its creation hook waits until a is
  // active, and then runs before the hooks that enable the three.
  a.Descendant("c").SetActive(true);
  EXPECT_EQ(Frame(), "a.disable b.disable");
  a.SetActive(true);
  EXPECT_EQ(Frame(), "c.create a.enable b.enable c.enable c.start a.frame b.frame c.frame");
}

TEST_F(Lifetime, AnObjectThatDestroysItselfLastsUntilTheEndOfTheFrame) {
  const Ref<Probe> a = Started("a");
  const Ref<Probe> b = Started("b", a->Object());
  a->in["frame"] = [&] { a->Object().Destroy(); };
  // All destruction hooks run before refs go empty, so a child can still reach its parent here.
  b->in["destroy"] = [&] { EXPECT_TRUE(a); };

  EXPECT_EQ(Frame(), "a.frame b.frame a.disable b.disable a.destroy b.destroy");
  EXPECT_FALSE(a || b);
  EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

TEST_F(Lifetime, AHookMayDeactivateReparentOrDestroyItsOwnObject) {
  const std::vector<std::pair<std::function<void(SceneObject&)>, const char*>> cases = {
      {[](SceneObject& self) { self.SetActive(false); }, "a.frame a.disable b.frame"},
      {[](SceneObject& self) { self.SetParent((Template("off") | Inactive()).Instantiate()); },
       "a.frame a.disable b.frame"},
      {[](SceneObject& self) { self.DestroyNow(); }, "a.frame a.disable a.destroy b.frame"}};
  for (const auto& [act, expected] : cases) {
    Probe& a = Started("a");
    Probe& b = Started("b");
    a.in["frame"] = [&] { act(a.Object()); };
    EXPECT_EQ(Frame(), expected);
    // The first two ways leave a in the scene but inactive, so it must stay silent in later frames
    // too.
    EXPECT_EQ(Frame(), "b.frame");
    b.Object().DestroyNow();
  }
}

TEST_F(Lifetime, AnObjectThatSwitchesItselfOffAtCreationIsNeverEnabled) {
  (Probed("a", {Probed("b")}) | Set<Probe>([](Probe& a) {
     // Switching off in the creation hook also keeps b, further down, from being created.
     a.in["create"] = [&a] { a.Object().SetActive(false); };
   })).Instantiate();
  EXPECT_EQ(Frame(), "a.create");
}

TEST_F(Lifetime, DestructionHooksMayDestroyAndCreateMore) {
  Probe& parent = Started("parent");
  Probe& child = Started("child", parent.Object());
  Probe& other = Started("other");
  child.in["destroy"] = [&] {
    // Destroys the parent while its child is halfway through its own destruction. The other object
    // is only marked, yet it goes in the same frame, and the heir made meanwhile must survive.
    parent.Object().DestroyNow();
    other.Object().Destroy();
    SceneObject::Create("heir");
  };
  child.Object().Destroy();
  Frame();
  ASSERT_EQ(Scene::Current().ObjectCount(), 1u);
  EXPECT_EQ(Scene::Current().Roots()[0]->Name(), "heir");
}

TEST_F(Lifetime, BehavioursThatComeAndGoDuringTheWalkDisturbNobody) {
  Probe& a = Started("a");
  Probe& b = Started("b");
  Started("c");
  a.in["frame"] = [&] {
    // The walk has not come to b yet, so b misses this frame. Switching a off and on moves it
    // behind c, as the next frame shows, but does not give it a second turn. The new d starts in
    // this frame and gets its first turn in the next.
    b.SetEnabled(false);
    a.SetEnabled(false);
    a.SetEnabled(true);
    Probed("d").Instantiate();
  };
  EXPECT_EQ(Frame(), "a.frame b.disable a.disable a.enable d.create d.enable c.frame d.start");
  a.in.clear();
  EXPECT_EQ(Frame(), "c.frame a.frame d.frame");
}

TEST_F(Lifetime, ADestroyedBehaviourLeavesItsObjectAndTakesItsCallsAlong) {
  Probe& a = Started("a");
  SceneObject& object = a.Object();
  // Due in the second frame, at 0.2, but the behaviour is gone at the end of the first.
  a.CallAfter(0.15, [&] { trace += "called"; });
  a.Destroy();
  EXPECT_EQ(Frame(), "a.frame a.disable a.destroy");
  EXPECT_EQ(Frame(), "");
  EXPECT_FALSE(object.Find<Probe>());
}

TEST_F(Lifetime, AStaleRefStaysEmptyWhenItsMemoryIsUsedAgain) {
  struct Thing : Referable {};
  std::optional<Thing> storage(std::in_place);
  const Ref<Thing> stale = *storage;
  // The new Thing sits at the same address, so a ref cannot judge by the address alone whether its
  // target still lives.
  storage.emplace();
  EXPECT_TRUE(Ref(*storage));
  EXPECT_FALSE(stale);
  EXPECT_THROW(*stale, NullReferenceError);
}

TEST_F(Lifetime, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
  Started("a").in["frame"] = [] { throw Error("oops"); };
  Probed("b").Instantiate();
  EXPECT_EQ(Frame(), "b.create b.enable b.start a.frame b.frame");
  EXPECT_THAT(log.exceptions, ElementsAre("oops"));
}

TEST_F(Lifetime, ATemplateThatFailsLeavesNothingBehind) {
  // The failure comes after a and b are built but before their hooks run, so they vanish without a
  // trace.
  const Template broken = Probed("a", {Probed("b")}) | [](SceneObject& a) { a.Descendant("absent"); };
  EXPECT_THROW(broken.Instantiate(), KeyNotFoundError);
  EXPECT_EQ(Frame(), "");
  EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

TEST_F(Lifetime, ALoadReportsProgressAndSparesOnlyWhatIsKept) {
  Started("old");
  Started("kept").Object().KeepAcrossLoads();
  SceneLoader::Current().Register("next", [&] { return Template("next", {Probed("x"), Probed("y")}); });
  const auto load = SceneLoader::Current().LoadAsync("next");

  // The old scene keeps running while progress climbs to 0.9. The switch comes at the end of the
  // third frame, when the new probes are enabled but not yet started.
  for (const float progress : {0.45f, 0.9f}) {
    EXPECT_EQ(Frame(), "old.frame kept.frame");
    EXPECT_FLOAT_EQ(load->progress, progress);
    EXPECT_EQ(Scene::Current().FindAll<Probe>(Search::kIncludingInactive).size(), 2u);
  }
  EXPECT_EQ(Frame(), "old.frame kept.frame old.disable old.destroy x.create y.create x.enable y.enable");
  EXPECT_TRUE(load->isDone);
  // These are kept, x and y: the template stands for the scene, and its children become the roots.
  EXPECT_EQ(Scene::Current().Roots().size(), 3u);
}

TEST(Restart, ASecondGameBeginsAsCleanAsTheFirst) {
  // Both statics outlive the engines, so the second round would show whatever the first had left
  // in them.
  static PerGame<int> visits;
  static Ref<SceneObject> remembered;
  for (int game = 0; game < 2; ++game) {
    // Declared outside the inner block because the engine's end still notes the last two hooks in
    // it.
    std::string trace;
    {
      Engine engine;
      EXPECT_EQ(++*visits, 1);
      EXPECT_EQ(Time::Frame(), 0);
      EXPECT_FALSE(remembered);
      remembered = (Template("a") | With<Probe>([&](Probe& probe) { probe.trace = &trace; })).Instantiate();
      engine.RunFrame(1);
    }
    EXPECT_EQ(trace, "a.create a.enable a.start a.frame a.disable a.destroy");
  }
}

}  // namespace
}  // namespace pomvel
