/*
 * `ExecutingCommand` is the running child and `Commands` holds those yet to start. `Advance`
 * retires a child that has stopped, then fails, succeeds or starts the next.
 */
#include "kit/extras/commands/qn_command_queue.h"

#include <utility>

namespace pomvel {

QNCommandQueue& QNCommandQueue::AddCommand(std::shared_ptr<IQNCommand> command) {
  if (command && IsIdle()) Commands.Enqueue(std::move(command));
  return *this;
}

void QNCommandQueue::Execute() {
  Advance();
  if (!IsIdle() || Commands.Count() == 0) return;
  isExecuting = true;
  StartNext();
}

void QNCommandQueue::Cancel() {
  Advance();
  if (!ExecutingCommand) return;
  Held()->Cancel();
  // With no current child, a later `Advance` returns early and cannot start the next one.
  ExecutingCommand = nullptr;
  Fail();
}

void QNCommandQueue::Step() {
  Advance();
  if (ExecutingCommand) Held()->Step();
}

void QNCommandQueue::Advance() {
  const std::shared_ptr<IQNCommand> child = Held();
  if (!child || child->IsExecuting()) return;
  const bool hasFailed = child->IsFinishedError();
  ExecutingCommand = nullptr;
  if (hasFailed) {
    Fail();
  } else if (Commands.Count() == 0) {
    Succeed();
  } else {
    StartNext();
  }
}

void QNCommandQueue::StartNext() {
  ExecutingCommand = Commands.Dequeue();
  // A child that ends inside this call is noticed only by the next `Advance`, so three successful
  // blocking calls need three more operations after `Execute`.
  Held()->Execute();
}

}  // namespace pomvel
