#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "services/service.h"

namespace pomvel {

/// The answers that services owe their callers. They arrive at the next poll, never inside the call that asked, as they
/// would from a service across a network.
class Answers : public Service<Answers> {
 public:
  void Post(std::function<void()> answer) { pending_.push_back(std::move(answer)); }

  void Deliver() {
    for (const auto& answer : std::exchange(pending_, {})) Log::Guard(answer);
  }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace pomvel
