#include "kit/extras/commands/qn_command_runner.h"

#include <utility>

namespace pomvel {

void QNCommandRunner::CancelAndAssign(std::shared_ptr<IQNCommand> command) {
  if (IsExecuting()) Cancel();
  Command = std::move(command);
}

void QNCommandRunner::CancelAssignAndExecute(std::shared_ptr<IQNCommand> command) {
  CancelAndAssign(std::move(command));
  Execute();
}

void QNCommandRunner::Execute() {
  if (!Command) return;
  SetEnabled(true);
  Held()->Execute();
}

void QNCommandRunner::Cancel() {
  if (Command) Held()->Cancel();
}

void QNCommandRunner::Step() {
  if (IsExecuting() && Command) Held()->Step();
}

void QNCommandRunner::OnFrame() {
  Step();
  const std::shared_ptr<IQNCommand> asked = Command;
  // Asking may start a last child that assigns a successor, and the answer is not about that one.
  if (!IsExecuting() && Command == asked) SetEnabled(false);
}

void QNCommandRunner::OnDestroy() {
  if (IsExecuting()) Cancel();
}

}  // namespace pomvel
