/*
 * Children are started, stepped and judged as one group. `Execute`, `Cancel`, `Step` and the
 * inherited queries all go through `Advance` first, which turns the children's answers into the
 * group's own outcome.
 */
#include "kit/extras/commands/qn_command_parallel.h"

#include <utility>

namespace pomvel {

QNCommandParallel& QNCommandParallel::AddCommand(std::shared_ptr<IQNCommand> command) {
  if (command && IsIdle()) Commands.Add(std::move(command));
  return *this;
}

void QNCommandParallel::Execute() {
  Advance();
  if (!IsIdle() || Commands.Count() == 0) return;
  // Set before any child starts, so a child that calls `AddCommand` from its own `Execute` is
  // ignored.
  isExecuting = true;
  for (const auto& child : Commands) child->Execute();
}

void QNCommandParallel::Cancel() {
  Advance();
  if (!isExecuting) return;
  for (const auto& child : Commands) child->Cancel();
  Fail();
}

void QNCommandParallel::Step() {
  Advance();
  for (const auto& child : Commands) child->Step();
}

void QNCommandParallel::Advance() {
  if (!isExecuting) return;
  // Queries move a child on, so each child is asked all three, whatever the answers.
  int errors = 0;
  int executing = 0;
  for (const auto& child : Commands) {
    errors += child->IsFinishedError();
    static_cast<void>(child->IsFinishedSuccessful());
    executing += child->IsExecuting();
  }

  // Errors are weighed first: with one child failed and two executing, both are cancelled and the
  // group fails.
  if (errors > 0) {
    for (const auto& child : Commands) {
      if (child->IsExecuting()) child->Cancel();
    }
    Fail();
  } else if (executing == 0) {
    Succeed();
  }
}

}  // namespace pomvel
