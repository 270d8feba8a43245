#include "kit/extras/debug/qn_test.h"

#include <string>

#include "kit/core/qn_queue.h"

namespace pomvel {

void QNTest::OnStart() {
  constexpr int kFirstFill = 20;
  const auto log = [](int value) { Log::Info(std::to_string(value)); };

  QNQueue<int> queue;
  for (int value = 0; value < kFirstFill; ++value) queue.Enqueue(value);
  for (const int value :
       {queue.Count(), queue.Peek(), queue.Count(), queue.Peek(), queue.Count(), queue.Dequeue(), queue.Count()})
    log(value);

  Log::Info("LOOP");
  for (int value = kFirstFill; queue.Count() > 0; ++value) {
    queue.Enqueue(value);
    log(queue.Dequeue());
    if (queue.Count() > 0) log(queue.Dequeue());
  }

  Log::Info("DONE");
  try {
    queue.Dequeue();
  } catch (const InvalidOperationError&) {
    // As an empty queue should.
  }
}

}  // namespace pomvel
