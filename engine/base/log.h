#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace pomvel {

enum class LogLevel { kInfo, kWarning, kError, kException };

struct LogLine {
  LogLevel level;
  std::string_view text;
  std::string_view context;  ///< Names what the line is about; may be empty.
};

/// The program's one log. It writes nowhere by itself: lines go to whichever `LogListener`s exist. Any thread may log.
class Log {
 public:
  static void Info(std::string_view text, std::string_view context = {}) { Write({LogLevel::kInfo, text, context}); }
  static void Warning(std::string_view text, std::string_view context = {}) {
    Write({LogLevel::kWarning, text, context});
  }
  static void Error(std::string_view text, std::string_view context = {}) { Write({LogLevel::kError, text, context}); }
  static void Exception(const std::exception& error, std::string_view context = {}) {
    Write({LogLevel::kException, error.what(), context});
  }

  /// Whether anybody would hear a line of this level. Worth asking before composing a line on a hot path.
  static bool IsHeard(LogLevel level);

  /// The switch for all output. It is on whenever a game starts.
  static void SetEnabled(bool enabled);

  /// Runs `action` and logs what it throws. Returns whether it ran to its end.
  static bool Guard(auto&& action) {
    try {
      std::forward<decltype(action)>(action)();
      return true;
    } catch (const std::exception& error) {
      Exception(error);
      return false;
    }
  }

 private:
  static void Write(const LogLine& line);
};

/// Hears every line of `lowest` level or above for as long as it lives. Calls never overlap.
class LogListener {
 public:
  LogListener(LogLevel lowest, std::function<void(const LogLine&)> hear);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  friend class Log;

  LogLevel lowest_;
  std::function<void(const LogLine&)> hear_;
};

}  // namespace pomvel
