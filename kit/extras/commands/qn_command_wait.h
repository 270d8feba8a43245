#pragma once

#include <functional>
#include <utility>

#include "kit/extras/clocks.h"
#include "kit/extras/commands/qn_command_base.h"

namespace pomvel {

/// Succeeds at the first step or query that finds its condition true. Executed again, it keeps its last outcome until
/// it has a new one.
class QNCommandWaitCondition : public QNCommandBase {
 public:
  void Execute() override {
    isExecuting = true;
    OnExecute();
  }
  /// Ends in error whatever the state, even after a success.
  void Cancel() override { Fail(); }
  void Step() override { Advance(); }

 protected:
  virtual bool IsCondition() = 0;
  virtual void OnExecute() {}

 private:
  void Advance() final {
    if (isExecuting && IsCondition()) Succeed();
  }
};

class QNCommandWaitConditionCallback final : public QNCommandWaitCondition {
 public:
  explicit QNCommandWaitConditionCallback(std::function<bool()> condition) : condition(std::move(condition)) {}

 private:
  bool IsCondition() override { return condition(); }

  std::function<bool()> condition;
};

/// Counts in scaled time, from `Execute`.
class QNCommandWaitSeconds final : public QNCommandWaitCondition {
 public:
  explicit QNCommandWaitSeconds(float timeout) : timeout(timeout) {}

 private:
  bool IsCondition() override { return ScaledTime() >= waitUntilTime; }
  void OnExecute() override { waitUntilTime = ScaledTime() + timeout; }

  float waitUntilTime = 0;
  float timeout;
};

}  // namespace pomvel
