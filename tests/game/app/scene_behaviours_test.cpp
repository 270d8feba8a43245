/*
 * Tries small scene components on a bare engine, without a running game. Each test makes its own
 * Engine, adds the component to an object and lets frames run, except for the lookup of train
 * kinds, which is called directly on instantiated scenery.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "game/app/kraken.h"
#include "game/app/pomvel_singleton.h"
#include "game/app/small_behaviours.h"
#include "game/scenes/world/level_scenery.h"
#include "kit/core/qn_object_recycler.h"

namespace pomvel::game {
namespace {

TEST(PomvelSingleton, PicksTheFirstKindWithAPieceOfTheName) {
  Engine engine;
  const PomvelSingleton& data = *LevelScenery().Instantiate().Find<PomvelSingleton>();
  const std::pair<const char*, TrainKind> cases[] = {
      {"lumberjack_002", TrainKind::EggsAndMilk}, {"patisserie4_1", TrainKind::PomvelShop},
      {"jelly3_2", TrainKind::FruitJelly},        {"bars4_1", TrainKind::CandyBars},
      {"sawmill_farm4", TrainKind::EggsAndMilk},  {"Nuts1", TrainKind::SmallBakery},
  };
  for (const auto& [node, kind] : cases) EXPECT_EQ(data.TransportNodeTypeHandler(node), kind) << node;
}

TEST(DestroyIn, RecyclesWhatCameFromTheRecyclerAndDestroysTheRest) {
  Engine engine;
  auto& recycler = SceneObject::Create().Add<QNObjectRecycler>();
  // Frames of 0.6 seconds run against a timeout of 1: the object is still there after the first
  // and gone after the second, at 1.2.
  const Template puff = Template("puff") | With<DestroyIn>([](DestroyIn& end) { end.Timeout = 1; });
  const Ref<SceneObject> plain = puff.Instantiate();
  const Ref<SceneObject> recycled = recycler.GetObject(puff, true);

  for (int use = 0; use < 2; ++use) {
    engine.RunFrame(0.6);
    EXPECT_TRUE(recycled->IsActive());
    engine.RunFrame(0.6);
    EXPECT_FALSE(plain);
    EXPECT_FALSE(recycled->IsActive());
    // Asking again must give the same object back. It also starts the second round, which shows
    // that the timer begins anew on reuse.
    EXPECT_EQ(&recycler.GetObject(puff, true), recycled.Get());
  }
}

TEST(OnlyInEnv, RemovesOnlyWhatIsForDevelopment) {
  using enum OnlyInEnv::ModeType;
  Engine engine;
  for (const auto mode : {ANY, DEV, RELEASE}) {
    const Ref<SceneObject> object = SceneObject::Create();
    object->Add<OnlyInEnv>().Mode = mode;
    engine.RunFrame(0.1);
    EXPECT_EQ(!object, mode == DEV);
  }
}

TEST(Kraken, SignsItsRequestWithTheScenesKey) {
  Engine engine;
  auto& kraken = SceneObject::Create().Add<Kraken>();
  // The key has to be in place before the frame runs, as the signature is compared right after it.
  kraken._secretkey.assign(64, 0);
  engine.RunFrame(0.1);
  EXPECT_EQ(kraken.signature,
            "a0b474c8abff083f2b983b8d856139580bd9a93ee46523645abf4da63c21c64d"
            "c6c9e700db6f9cca2f9c04508a1c537b2b83e6c1677cc040225dc235942faefd"
            "196e1c069b959663879b33690bd9fdc90937c8ff");
}

}  // namespace
}  // namespace pomvel::game
