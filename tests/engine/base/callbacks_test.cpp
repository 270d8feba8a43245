/*
 * Checks promises, signals and generators where order and failure matter. The promise and signal
 * tests collect what their handlers hear and compare it as a whole. The generator tests count how
 * far a body has run, or how often it was started.
 */
#include <gmock/gmock.h>

#include "engine/base/generator.h"
#include "engine/base/promise.h"
#include "engine/base/signal.h"
#include "tests/support/log_capture.h"

namespace pomvel {
namespace {

using testing::ElementsAre;

TEST(Promise, AJoinResolvesWithTheLastAndIsRejectedWithTheFirst) {
  const std::vector<Promise> parts(3);
  std::string heard;
  // This join needs only parts 0 and 1, so it resolves while part 2 is open. The one below hears
  // of part 2's rejection, and Finally() follows Catch().
  Promise::All(std::span(parts).first(2)).Then([&] { heard += "resolved,"; });
  Promise::All(parts).Catch([&](const Error& error) { heard += error.what(); }).Finally([&] { heard += ",final"; });

  parts[0].Resolve();
  EXPECT_EQ(heard, "");
  parts[1].Resolve();
  parts[2].Reject(Error("no"));
  EXPECT_EQ(heard, "resolved,no,final");

  // A settled promise runs a new handler before Finally() returns, and can't be settled again.
  parts[2].Finally([&] { heard = "at once"; });
  EXPECT_EQ(heard, "at once");
  EXPECT_THROW(parts[2].Resolve(), InvalidOperationError);
}

TEST(Signal, SurvivesListenersThatRewireOrThrow) {
  struct Owner : Referable {};
  const LogCapture log;
  Signal<int> signal;
  std::vector<int> heard;
  auto owner = std::make_unique<Owner>();
  // Tied to the owner, which is gone before the first Emit(), so -1 is never heard.
  signal.Connect(*owner, [&](int) { heard.push_back(-1); });
  signal.Connect([](int) { throw Error("oops"); });
  signal.Connect([&](int first) {
    // Clears the listener that is running, which must still live to use its captures below, and
    // the one with -2, whose turn never comes. The listener connected next waits for the following
    // Emit(). The thrower goes too, so "oops" is logged once.
    signal.Clear();
    signal.Connect([&](int later) { heard.push_back(later); });
    heard.push_back(first);
  });
  signal.Connect([&](int) { heard.push_back(-2); });

  owner.reset();
  signal.Emit(1);
  signal.Emit(2);
  EXPECT_THAT(heard, ElementsAre(1, 2));
  EXPECT_THAT(log.exceptions, ElementsAre("oops"));
}

Generator<int> CountThenFail(int& produced) {
  while (produced < 2) co_yield ++produced;
  throw ArgumentError();
}

TEST(Generator, ComputesOnDemandPassesErrorsOnAndCannotStartOver) {
  int produced = 0;
  Generator<int> numbers = CountThenFail(produced);
  EXPECT_EQ(produced, 0);
  auto number = numbers.begin();
  // begin() runs the body to its first co_yield. The first increment reaches the second, and the
  // next one meets the throw and passes it on.
  EXPECT_EQ(produced, 1);
  EXPECT_EQ(*++number, 2);
  EXPECT_THROW(++number, ArgumentError);
  EXPECT_THROW(numbers.begin(), NotSupportedError);
}

Generator<int> CountUpTo(int last, int* starts) {
  ++*starts;
  for (int i = 1; i <= last; ++i) co_yield i;
}

TEST(Generator, MadeFromABodyWalksAfreshEachTimeAndEachWalkStandsAlone) {
  int starts = 0;
  Generator<int> numbers(CountUpTo, 3, &starts);
  EXPECT_EQ(starts, 0);
  auto first = numbers.begin();
  auto second = numbers.begin();
  ++second;
  EXPECT_EQ(*first, 1);
  EXPECT_EQ(*second, 2);
  EXPECT_THAT(numbers.ToVector(), ElementsAre(1, 2, 3));
  // Two calls of begin() and one of ToVector() make three starts; building the generator makes
  // none.
  EXPECT_EQ(starts, 3);

  // The generator is a temporary that dies at the end of this line, so the walk must not depend on
  // it.
  auto orphan = Generator<int>(CountUpTo, 2, &starts).begin();
  EXPECT_EQ(*++orphan, 2);
  EXPECT_TRUE(++orphan == std::default_sentinel);
}

}  // namespace
}  // namespace pomvel
