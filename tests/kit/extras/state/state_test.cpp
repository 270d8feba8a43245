/*
 * Covers the small state holders: caches, an object pool, running statistics, a state machine and
 * observed values. Most tests let callbacks append to a string or a counter, so that the final
 * text shows which calls came and in what order. Several callbacks reach back into the object that
 * is calling them, and that object must stay usable meanwhile.
 */
#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "kit/extras/math/qn_min_max_avg.h"
#include "kit/extras/state/kvo_value_observing.h"
#include "kit/extras/state/qn_cache.h"
#include "kit/extras/state/qn_object_pool.h"
#include "kit/extras/state/qn_ru_cache.h"
#include "kit/extras/state/qn_simple_state_machine.h"

namespace pomvel {
namespace {

TEST(QNCache, WorksEachKeyOutOnceEvenRecursively) {
  int calls = 0;
  // The function asks the cache it belongs to, so new entries arrive while an outer Get is still
  // working. Keys 0 to 30 are worked out once each, which makes 31 calls.
  QNCache<int, int> fibonacci([&](int n) { return ++calls, n < 2 ? n : fibonacci.Get(n - 1) + fibonacci.Get(n - 2); });
  EXPECT_EQ(fibonacci.Get(30), 832040);
  EXPECT_EQ(calls, 31);
  fibonacci.Clear();
  fibonacci.Get(1);
  EXPECT_EQ(calls, 32);
}

// A hit does not protect an entry. In ABACBA with two slots, C replaces A although A was just
// read, so B is still there and A is missed again.
TEST(QNRUCache, OverwritesItsSlotsInTurn) {
  // A dash clears the cache.
  const std::tuple<int, std::string, std::string> cases[] = {
      {2, "ABCDADC", "ABCDAC"}, {2, "ABACBA", "ABCA"}, {2, "ABC-ABCAB", "ABCABCB"}, {0, "AA", "AA"}};
  for (const auto& [capacity, keys, expected] : cases) {
    QNRUCache<char, int> cache(capacity);
    std::string misses;
    for (const char key : keys) {
      if (key == '-') {
        // Clearing does not reset whose turn it is. In ABC-ABCAB the first C took slot 0, so after
        // the dash C takes slot 1: A stays and B is missed.
        cache.Clear();
      } else {
        EXPECT_EQ(cache.Get(key, [&](char missed) { return misses += missed, missed * 2; }), key * 2);
      }
    }
    EXPECT_EQ(misses, expected) << keys;
  }
}

TEST(QNObjectPool, ReusesTheOldestAndAScopeGivesBackOnce) {
  struct Tray final : QNObjectPool<Tray>::IObj {
    void OnPoolSpawn() override { notes += "out "; }
    void OnPoolDespawn() override { notes += "in "; }
    std::string notes;
  };
  QNObjectPool<Tray> pool([] { return std::make_shared<Tray>(); });
  const auto a = pool.Get(), b = pool.Get();
  pool.Put(a);
  pool.Put(b);
  {
    auto scope = pool.ScopedObj();
    // The pool hands out what was returned first, so a comes before b.
    EXPECT_EQ(scope.Obj(), a);
    // The scope also ends just below, and that must not return the object again, or the pool would
    // later hand it out twice.
    scope.Dispose();
  }
  EXPECT_EQ(a->notes, "out in out in ");
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Get()->notes, "out ");

  QNObjectPool<int> plain([] { return std::make_shared<int>(); });
  *plain.ScopedObj().Obj() = 7;
  // The unnamed scope gave its object back at the end of the statement, with its content
  // unchanged.
  EXPECT_EQ(*plain.Get(), 7);
}

TEST(QNMinMaxAvg, AWindowHoldsOneSampleMoreThanItsCount) {
  QNMinMaxAvg stats(2);
  for (const float sample : {3, 1, 2}) stats.Add(sample);
  EXPECT_EQ(stats.ToString(), "[MinMaxAvg: Min=1.0, Max=3.0, Avg=2.0, Last=2.0]");
  stats.Add(4);
  // The window was full with three samples, so the fourth starts a new one.
  EXPECT_EQ(stats.Count(), 1);
  stats.Reset();
  // Reset clears the average, while minimum, maximum and last sample still show the 4.
  EXPECT_EQ(stats.ToString(), "[MinMaxAvg: Min=4.0, Max=4.0, Avg=0.0, Last=4.0]");
}

TEST(QNSimpleStateMachine, AStateMayLeaveItselfFromItsOwnUpdate) {
  using Machine = QNSimpleStateMachine<std::string&>;
  struct Brief : Machine::State {
    void Enter(Machine&, std::string& notes) override { notes += "enter "; }
    void Exit(Machine&, std::string& notes) override { notes += "exit "; }
    void Update(Machine& machine, std::string& notes) override {
      // The test has given up its own pointer, so the machine must keep the state alive until
      // Update returns; the next line still reads a member.
      machine.TransitionTo(nullptr);
      notes += farewell;
    }
    std::string farewell = "bye";
  };
  std::string notes;
  auto state = std::make_shared<Brief>();
  Machine machine(notes, state);
  // Changing to the state that is already active still leaves and enters it.
  machine.TransitionTo(std::move(state));
  machine.Update();
  machine.Update();
  EXPECT_EQ(notes, "enter exit enter exit bye");
}

TEST(ValueObserving, TellsLiveObserversOfChangesOnly) {
  const Engine engine;
  SceneObject& scope = SceneObject::Create();
  KVO::ValueObserving<std::optional<int>> value;
  std::string notes;
  const auto note = [&](std::optional<int> now) { notes += now ? std::to_string(*now) : "-"; };
  value.RegisterObserverScoped(scope, note);
  Guid once = value.RegisterObserver([&](std::optional<int> now) {
    if (!now) return;
    notes += "!";
    // The observer removes itself in the middle of a notification, so the list must bear changes
    // while it is being gone through.
    value.RemoveObserver(once);
  });
  for (const std::optional<int> next : {std::optional<int>(), {1}, {1}, {2}, {}}) value.set(next);
  scope.DestroyNow();
  value.set(3);
  // The dash stands for the empty start, the repeated 1 adds nothing, and 2 comes without an
  // exclamation mark because that observer is gone. The final 3 is not noted, as its scope has
  // been destroyed.
  EXPECT_EQ(notes, "-1!2-");
}

TEST(ValueObserving, TellsTheLiveAmongGivenObserversAndSaysWhetherItSkippedOne) {
  const Engine engine;
  SceneObject& gone = SceneObject::Create();
  KVO::ValueObserving<int> value;
  value.set(7);
  std::string notes;
  const auto note = [&](char letter) { return [&notes, letter](int now) { notes += letter + std::to_string(now); }; };
  // The flag separates an observer without a scope, which is always told, from one whose scope has
  // been destroyed, which is skipped.
  const KVO::ValueObserving<int>::ScopedAction observers[] = {
      {note('a')}, {note('b'), true, gone}, {note('c'), true, SceneObject::Create()}};
  gone.DestroyNow();
  EXPECT_TRUE(value.NotifyObserversAndCheckForCleanup(observers));
  EXPECT_EQ(notes, "a7c7");
  // The last observer alone has a live scope, so nothing is skipped and no cleanup is called for.
  EXPECT_FALSE(value.NotifyObserversAndCheckForCleanup(std::span(observers).last(1)));
  EXPECT_EQ(notes, "a7c7c7");
}

}  // namespace
}  // namespace pomvel
