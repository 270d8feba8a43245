/*
 * Checks the ways in which code finds shared objects: dependencies resolved from a client's place
 * in the scene, singletons of four kinds, and registries of live behaviours. Each test builds its
 * objects in the fixture's engine. Destroyed objects are let go by running a frame, which is why
 * some checks follow a frame of zero length.
 */
#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "kit/core/mxol_singleton.h"
#include "kit/core/qn_di_resolve.h"
#include "kit/core/qn_listed_behaviour.h"
#include "kit/core/qn_singleton.h"
#include "tests/support/log_capture.h"

namespace pomvel {
namespace {

using testing::ElementsAre;

struct Service : SceneBehaviour {};
struct Client : SceneBehaviour {};

class Lookup : public testing::Test {
 protected:
  void LoadAnotherScene() {
    SceneLoader::Current().Register("empty", [] { return Template("empty"); });
    SceneLoader::Current().Load("empty");
  }

  // Declared before the engine and so destroyed after it, which lets it catch what is logged while
  // the engine shuts down.
  LogCapture log;
  Engine engine;
};

TEST_F(Lookup, TheNearestServiceWinsAndTheWholeSceneComesLast) {
  (Template("elsewhere") | With<Service>()).Instantiate();
  SceneObject& listed = (Template("listed") | With<Service>()).Instantiate();
  const Template own = Template("own") | With<Client>() | With<Service>();
  const Template parent = Template("parent", {own}) | With<QNDIContainer>([&](auto& c) { c.References = {listed}; });
  const Ref<Client> client = (Template("top", {parent}) | With<Service>()).Instantiate().FindInChildren<Client>();

  Ref<Service> field;
  // Each round destroys the service just found, so the next Fill has to look further: on the
  // client itself, in the container's references, up the parents, then anywhere in the scene. The
  // frame completes the destruction before the next search.
  for (const char* expected : {"own", "listed", "top", "elsewhere"}) {
    QNDIResolve::Fill(client, field);
    EXPECT_EQ(field->Object().Name(), expected);
    field->Destroy();
    engine.RunFrame(0);
  }
  EXPECT_THAT([&] { QNDIResolve::Fill(client, field); },
              testing::ThrowsMessage<Error>(testing::StrEq("could not resolve dependency Service on own (Client)")));
}

TEST_F(Lookup, AWaitWarnsEvery600TriesAndHandsOverWhatItFinds) {
  Client& client = SceneObject::Create("c").Add<Client>();
  Ref<Service> field, handedOver;
  QNDIResolve::TryToFillNowOrLater(client, field, [&](Ref<Service> found) { handedOver = found; });
  // The call itself makes the first try, so 599 frames bring it to 600 and to exactly one warning.
  for (int frame = 0; frame < 599; ++frame) engine.RunFrame(0.01);
  EXPECT_THAT(log.warnings, ElementsAre("still waiting for dependency Service in c (Client)"));

  SceneObject::Create().Add<Service>();
  engine.RunFrame(0.01);
  EXPECT_TRUE(handedOver);
  // With a callback, the service goes to the callback alone and the field stays empty.
  EXPECT_FALSE(field);
}

struct Lazy : QNSingleton<Lazy> {};
struct Placed : QNSingletonManuallyCreated<Placed> {};
struct Lasting : QNSingletonPersistent<Lasting> {};
struct Logged : MXOL::Singleton<Logged> {};

TEST_F(Lookup, SingletonsAreMadeOnceAndOnlyWhenTheirKindSaysSo) {
  EXPECT_FALSE(Placed::Instance());
  EXPECT_TRUE(Logged::IsInstanceNull());
  for (int read = 0; read < 2; ++read) EXPECT_TRUE(Lazy::Instance() && Lasting::Instance() && Logged::Instance());
  // Two reads make one object each for Lazy, Lasting and Logged. Asking for Placed, or whether
  // Logged is null, makes none.
  EXPECT_EQ(Scene::Current().ObjectCount(), 3u);
  EXPECT_THAT(log.infos,
              ElementsAre("[Singleton] An instance of 'Logged' was created: [Singleton] Logged (SceneObject)"));
}

TEST_F(Lookup, DuplicateSingletonsGoAndOnlyLastingOnesSurviveALoad) {
  const Template all("all", {Template("placed") | With<Placed>(),
                             Template("logged") | With<Logged>([](Logged& l) { l.DontDestroyLoad = true; })});
  const Ref<Placed> first = all.Instantiate().FindInChildren<Placed>();
  SceneObject& second = all.Instantiate();
  const Ref<Lasting> lasting = SceneObject::Create().Add<Lasting>();
  // The second copies are removed by the time this frame ends, and the first Placed stays the
  // instance.
  engine.RunFrame(0);
  EXPECT_EQ(second.ChildCount(), 0);
  EXPECT_TRUE(first && Placed::Instance() == first);

  LoadAnotherScene();
  EXPECT_FALSE(Placed::Instance());
  // Logged outlives the load because its flag was set above, Lasting because of its kind.
  EXPECT_FALSE(Logged::IsInstanceNull());
  EXPECT_TRUE(lasting);
}

struct Listed : QNListedBehaviour<Listed> {};
struct Derived : Listed {};

TEST_F(Lookup, ARegistryIsWalkedLiveInOrderOfCreation) {
  SceneObject::Create("a").Add<Derived>();
  SceneObject::Create("off").Add<Listed>().Object().SetActive(false);
  SceneObject::Create("gone").Add<Listed>().Object().DestroyNow();

  std::string walked;
  // The walk takes in b, which is added while it runs, and skips the inactive object. InstancesAll
  // includes that one, and neither shows the destroyed one. Derived is listed with its base.
  for (Listed& listed : Listed::Instances()) {
    walked += listed.Object().Name();
    if (walked == "a") SceneObject::Create("b").Add<Listed>();
  }
  for (Listed& listed : Listed::InstancesAll()) walked += " " + listed.Object().Name();
  EXPECT_EQ(walked, "ab a off b");
}

}  // namespace
}  // namespace pomvel
