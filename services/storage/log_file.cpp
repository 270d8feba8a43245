/*
 * Formats each log line that the listener passes on and appends it to the rotating file.
 */
#include "services/storage/log_file.h"

#include <fmt/format.h>

#include "services/system/wall_clock.h"

namespace pomvel {
namespace {

// Indexed by the value of LogLevel, so the order must match that enumeration.
constexpr std::string_view kLevelNames[] = {"info", "warning", "error", "exception"};
// Caps a line's text at 8192 bytes; the context is added after the cut.
constexpr std::size_t kLongestText = 8 << 10;

std::string Compose(const LogLine& line, const LocalTime& time) {
  std::string text =
      fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} {}: {}", time.year, time.month, time.day, time.hour, time.minute,
                  time.second, kLevelNames[static_cast<int>(line.level)], line.text.substr(0, kLongestText));
  if (!line.context.empty()) text += fmt::format(" ({})", line.context);
  return text;
}

}  // namespace

// The listener keeps this object's address and a reference to the clock, so the clock must outlive
// the log file.
LogFile::LogFile(std::filesystem::path path, LogLevel lowest, const WallClock& clock)
    : file_(std::move(path)),
      listener_(lowest, [this, &clock](const LogLine& line) { file_.AppendLine(Compose(line, clock.Local())); }) {}

}  // namespace pomvel
