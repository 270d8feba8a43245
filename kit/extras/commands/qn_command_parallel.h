#pragma once

#include <memory>

#include "kit/core/qn_list.h"
#include "kit/extras/commands/qn_command_base.h"

namespace pomvel {

/// Runs its children side by side and succeeds once none is executing and none has failed: as in the queue, a child
/// that stops without an outcome counts as done. The first error cancels those still executing. It runs once, and not
/// at all when it is empty.
class QNCommandParallel final : public QNCommandBase {
 public:
  /// Ignored for null, and once the command has started.
  QNCommandParallel& AddCommand(std::shared_ptr<IQNCommand> command);

  void Execute() override;
  /// Both reach every child, the finished ones too.
  void Cancel() override;
  void Step() override;

 private:
  void Advance() override;

  QNList<std::shared_ptr<IQNCommand>> Commands;
};

}  // namespace pomvel
