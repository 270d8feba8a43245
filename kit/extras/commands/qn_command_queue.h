#pragma once

#include <memory>

#include "kit/core/qn_queue.h"
#include "kit/extras/commands/qn_command_base.h"

namespace pomvel {

/// Runs its children one after another, and ends in error as soon as one does. A child that stops without an outcome
/// counts as done. Each operation ends at most one child and starts the next. A queue runs once, and not at all when
/// it is empty.
class QNCommandQueue final : public QNCommandBase {
 public:
  /// Ignored for null, and once the queue has started.
  QNCommandQueue& AddCommand(std::shared_ptr<IQNCommand> command);

  void Execute() override;
  /// Cancels the current child only. Those still queued never start.
  void Cancel() override;
  void Step() override;

 private:
  void Advance() override;
  void StartNext();
  /// Keeps the child alive through a call that comes back to the queue and moves it on.
  std::shared_ptr<IQNCommand> Held() const { return ExecutingCommand; }

  QNQueue<std::shared_ptr<IQNCommand>> Commands;
  std::shared_ptr<IQNCommand> ExecutingCommand;
};

}  // namespace pomvel
