#pragma once

#include <filesystem>

#include "engine/base/log.h"
#include "services/storage/rotating_file.h"

namespace pomvel {

class WallClock;

/// Writes the log's lines of level `lowest` and above to a rotating file, each with its local time.
class LogFile {
 public:
  LogFile(std::filesystem::path path, LogLevel lowest, const WallClock& clock);

 private:
  RotatingFile file_;
  LogListener listener_;
};

}  // namespace pomvel
