/*
 * Reads Unix time from the given source or the system's clock and splits it into local calendar
 * fields, going through Now() so that a held time shows there too.
 */
#include "services/system/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/base/math.h"

namespace pomvel {
namespace {

constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;

double SystemTime() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

WallClock::WallClock(std::function<double()> source) : source_(source ? std::move(source) : SystemTime) {}

std::int64_t WallClock::UnixSeconds() const { return Truncate<std::int64_t>(Now()); }

LocalTime WallClock::Local() const {
  // Times before 1970 count as 0, and those past the year 9999 in UTC stop at its last second.
  const std::time_t now = std::clamp<std::int64_t>(UnixSeconds(), 0, kEndOfYear9999);
  std::tm time{};
  localtime_r(&now, &time);
  // std::tm counts years from 1900, and months and days of the year from 0.
  return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, time.tm_yday + 1};
}

}  // namespace pomvel
