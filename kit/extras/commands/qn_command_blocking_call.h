#pragma once

#include <functional>
#include <utility>

#include "kit/extras/commands/qn_command_base.h"

namespace pomvel {

/// Makes a call inside `Execute`. Whatever the call throws ends the command in error and goes no further.
class QNCommandBlockingCall final : public QNCommandBase {
 public:
  explicit QNCommandBlockingCall(std::function<void()> call) : executeCall(std::move(call)) {}

  void Execute() override {
    try {
      executeCall();
      Succeed();
    } catch (...) {
      Fail();
    }
  }
  void Cancel() override {}
  void Step() override {}

 private:
  std::function<void()> executeCall;
};

}  // namespace pomvel
