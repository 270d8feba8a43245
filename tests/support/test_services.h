#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/strings.h"
#include "services/services.h"
#include "services/storage/files.h"
#include "services/system/notifications.h"
#include "tests/support/temporary_folder.h"

namespace pomvel {

/// Every service, over temporary folders and a clock that moves only when told.
class TestServices {
 public:
  TemporaryFolder data;
  TemporaryFolder content;
  double now = 1'700'000'000;
  std::vector<std::string> openedLinks;
  std::vector<Notification> shownNotifications;

  /// A change takes effect at the next `Restart`.
  ServicesOptions options{
      .dataFolder = data.Path(),
      .contentFolder = content.Path(),
      .clock = [this] { return now; },
      .openLink = [this](const std::string& url) { openedLinks.push_back(url); },
      .showNotification = [this](const Notification& shown) { shownNotifications.push_back(shown); },
  };

  TestServices() { Restart(); }

  void Stop() { services_.reset(); }
  /// As a new run of the program on the same folders.
  void Restart() { services_.emplace(options); }

  /// Lets time pass, then polls once.
  void Advance(float seconds = 0) {
    now += seconds;
    services_->Poll(seconds);
  }

  /// The journal's lines without their times: `"service":"social","name":"activate_app","params":{}`.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const std::string& line : Split(ReadFile(data.Path() / "events.jsonl").value_or(""), '\n')) {
      const std::size_t start = line.find(',') + 1;
      if (!line.empty()) events.push_back(line.substr(start, line.size() - start - 1));
    }
    return events;
  }

 private:
  std::optional<Services> services_;
};

}  // namespace pomvel
