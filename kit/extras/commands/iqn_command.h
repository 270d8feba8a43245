#pragma once

namespace pomvel {

/// An operation that may take several frames. Call `Execute` once, then `Step` for as long as `IsExecuting`, then read
/// the outcome; a `QNCommandRunner` does the stepping. Nothing happens between calls, and even a query may move a
/// command on. Main thread only.
///
///     const auto queue = std::make_shared<QNCommandQueue>();
///     queue->AddCommand(std::make_shared<QNCommandWaitSeconds>(2))
///         .AddCommand(std::make_shared<QNCommandBlockingCall>(openTheDoor));
///     runner.CancelAssignAndExecute(queue);
class IQNCommand {
 public:
  virtual ~IQNCommand() = default;

  virtual void Execute() = 0;
  virtual void Cancel() = 0;
  virtual void Step() = 0;
  virtual bool IsExecuting() = 0;
  virtual bool IsFinishedSuccessful() = 0;
  virtual bool IsFinishedError() = 0;
};

}  // namespace pomvel
