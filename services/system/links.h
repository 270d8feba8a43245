#pragma once

#include <functional>
#include <string>

#include "services/analytics/journal.h"
#include "services/service.h"

namespace pomvel {

/// Opens web pages and mail drafts outside the game, and journals each.
class Links : public Service<Links> {
 public:
  explicit Links(std::function<void(const std::string&)> open) : open_(std::move(open)) {}

  void Open(const std::string& url) const {
    Journal::Get().Write("links", "open", {{"url", url}});
    if (open_) open_(url);
  }

 private:
  std::function<void(const std::string&)> open_;
};

}  // namespace pomvel
