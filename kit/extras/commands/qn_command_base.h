#pragma once

#include "kit/extras/commands/iqn_command.h"

namespace pomvel {

/// A command that keeps its own outcome, and brings it up to date before each query.
class QNCommandBase : public IQNCommand {
 public:
  bool IsExecuting() override { return AfterAdvance(isExecuting); }
  bool IsFinishedSuccessful() override { return AfterAdvance(isFinishedSuccessful); }
  bool IsFinishedError() override { return AfterAdvance(isFinishedError); }

 protected:
  /// Takes note of whatever has ended since the last call.
  virtual void Advance() {}

  bool IsIdle() const { return !isExecuting && !isFinishedSuccessful && !isFinishedError; }
  void Succeed() { Finish(true); }
  void Fail() { Finish(false); }

  bool isExecuting = false;
  bool isFinishedSuccessful = false;
  bool isFinishedError = false;

 private:
  bool AfterAdvance(const bool& flag) {
    Advance();
    return flag;
  }

  void Finish(bool isSuccess) {
    isExecuting = false;
    isFinishedSuccessful = isSuccess;
    isFinishedError = !isSuccess;
  }
};

}  // namespace pomvel
