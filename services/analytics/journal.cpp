/*
 * Turns an event into a single line of JSON, stamped with the clock's Unix seconds, and appends it
 * to the rotating file.
 */
#include "services/analytics/journal.h"

#include "services/records/json.h"
#include "services/storage/rotating_file.h"
#include "services/system/wall_clock.h"

namespace pomvel {
namespace {

// Holds views and a reference only, so it must not outlive the arguments of the `Write` that
// builds it.
struct Line {
  std::int64_t time;
  std::string_view service;
  std::string_view name;
  const EventParams& params;

  // The order of these calls is the order of the keys in the line.
  void Fields(auto& field) {
    field("time", time);
    field("service", service);
    field("name", name);
    field("params", params);
  }
};

}  // namespace

Journal::Journal(std::filesystem::path file) : file_(std::make_unique<RotatingFile>(std::move(file))) {}

Journal::~Journal() = default;

void Journal::Write(std::string_view service, std::string_view name, const EventParams& params) {
  file_->AppendLine(ToJson(Line{WallClock::Get().UnixSeconds(), service, name, params}));
}

}  // namespace pomvel
