/*
 * Pins down how the list, the queue and the log behave at their edges: misses, indices out of
 * range, growth during use and empty values.
 */
#include <gmock/gmock.h>

#include "kit/core/qn_list.h"
#include "kit/core/qn_log.h"
#include "kit/core/qn_queue.h"
#include "kit/core/qn_tuple.h"
#include "tests/support/log_capture.h"

namespace pomvel {
namespace {

using testing::ElementsAre;

TEST(QNList, KeepsOrderAndIgnoresMisses) {
  QNList<int> list;
  // Removing from a list without a buffer does nothing, while reading from it throws.
  list.RemoveAt(0);
  EXPECT_THROW(list[0], NullReferenceError);

  list.AddRange(std::array{1, 2, 3, 2, 5});
  list.Insert(1, 9);
  list.Remove(2);
  list.Remove(7);
  // Three from index 3 would run past the five items, so nothing is removed at all.
  list.RemoveManyAt(3, 3);
  EXPECT_THAT(list.ToArray(), ElementsAre(1, 9, 3, 2, 5));
  list.RemoveManyAt(1, 2);
  EXPECT_THAT(list.ToArray(), ElementsAre(1, 2, 5));
  EXPECT_EQ(list[4], 5) << "slots beyond the size keep what they held";

  EXPECT_THROW(list.Insert(4, 0), ArgumentOutOfRangeError);
  EXPECT_THROW(list.RemoveAt(-1), IndexOutOfRangeError);
  EXPECT_THROW(list[32], IndexOutOfRangeError);
}

TEST(QNList, AWalkVisitsWhatIsAddedEvenAcrossGrowth) {
  QNList<int> list;
  list.Add(1);
  int sum = 0;
  for (const int n : list) {
    sum += n;
    if (n < 40) list.Add(n + 1);
  }
  // The numbers 1 to 40 add up to 820, and the walk outlives the change from 32 slots to 64.
  EXPECT_EQ(sum, 820);
  EXPECT_EQ(list.buffer.size(), 64u);
}

TEST(QNQueue, KeepsItsOrderWhenItGrowsWhileWrapped) {
  QNQueue<int> queue;
  EXPECT_THROW(queue.Dequeue(), InvalidOperationError);
  for (int n = 0; n < 8; ++n) queue.Enqueue(n);
  // Taking three out moves the front off the buffer's start, so later numbers wrap round before
  // the ninth one held makes it grow.
  for (int n = 0; n < 3; ++n) EXPECT_EQ(queue.Dequeue(), n);
  for (int n = 8; n < 12; ++n) queue.Enqueue(n);

  std::vector<int> walked;
  for (const int n : queue) walked.push_back(n);
  EXPECT_THAT(walked, ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_EQ(queue.Last(), 11);
  EXPECT_THROW(queue[-1], IndexOutOfRangeError);
}

TEST(QNLog, JoinsTextFormsWithBlanks) {
  const LogCapture log;
  QNLog::Print("silent");
  // Null and the empty optional become empty text, and {0} is printed as it stands, not filled in.
  QNLog::Warn(nullptr, "{0}", 1.5, QNTuple(std::optional<int>(), 2));
  EXPECT_THAT(log.warnings, ElementsAre(" {0} 1.5 <,2>"));
  EXPECT_TRUE(log.infos.empty());
}

}  // namespace
}  // namespace pomvel
