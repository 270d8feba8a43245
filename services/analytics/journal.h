#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/ordered_map.h"
#include "services/service.h"

namespace pomvel {

class RotatingFile;

using EventValue = std::variant<std::string, std::int64_t, float, double, bool>;
using EventParams = OrderedMap<std::string, EventValue>;

/// Where everything goes that would otherwise leave the player's machine: a line of JSON for each event,
/// {"time", "service", "name", "params"}, in a rotating file.
class Journal : public Service<Journal> {
 public:
  explicit Journal(std::filesystem::path file);
  ~Journal();

  void Write(std::string_view service, std::string_view name, const EventParams& params = {});

 private:
  std::unique_ptr<RotatingFile> file_;
};

}  // namespace pomvel
