/*
 * Sends named messages with typed arguments and lets handlers append to heard, so the string shows
 * who was called and in which order. Listeners belong to a scene object and fall silent once it is
 * destroyed, though not while it is merely inactive.
 */
#include "kit/core/qn_messenger.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"

namespace pomvel {
namespace {

class Messenger : public testing::Test {
 protected:
  void Listen(SceneObject& owner, char mark) {
    QNMessenger::AddListener("m", owner, [=, this] { heard += mark; });
  }

  Engine engine;
  SceneObject& owner = SceneObject::Create();
  std::string heard;
};

TEST_F(Messenger, CallsOnlyHandlersOfExactlyTheSentTypesAlsoThroughLinks) {
  Listen(owner, 'x');
  // Takes an int where a double is sent; a conversion would let an x slip into heard.
  QNMessenger::AddListener<std::string, int>("m", owner, [&](auto&, auto) { heard += "x"; });
  QNMessenger::AddListener<std::string, double>("m", owner, [&](const std::string& id, double) { heard += id; });
  QNMessenger::Link<std::string, double>("source", owner, "m");
  owner.SetActive(false);

  QNMessenger::Broadcast("m", std::string("a"), 1.0);
  QNMessenger::Broadcast("source", std::string("b"), 1.0);
  EXPECT_EQ(heard, "ab");
}

TEST_F(Messenger, ANestedBroadcastOverDeadListenersMakesTheOuterOneSkipNobody) {
  SceneObject& doomed = SceneObject::Create();
  Listen(doomed, 'x');
  bool isNested = false;
  QNMessenger::AddListener("m", owner, [&] {
    // The flag limits the nesting to one level. If the inner broadcast shifted the list under the
    // outer one, the outer would miss a handler.
    if (!std::exchange(isNested, true)) QNMessenger::Broadcast("m");
  });
  Listen(owner, 'a');
  Listen(owner, 'b');
  doomed.DestroyNow();

  QNMessenger::Broadcast("m");
  EXPECT_EQ(heard, "abab");
}

TEST_F(Messenger, HandlersMayAddListenersOrCleanUp) {
  QNMessenger::AddListener("m", owner, [&] {
    // Listeners added during a broadcast wait for the next one: the first call yields nothing, the
    // second yields 40.
    for (int i = 0; i < 40; ++i) Listen(owner, 'a');
    QNMessenger::Cleanup();
  });
  QNMessenger::Broadcast("m");
  QNMessenger::Broadcast("m");
  EXPECT_EQ(heard, std::string(40, 'a'));
}

}  // namespace
}  // namespace pomvel
