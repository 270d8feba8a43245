#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "services/service.h"

namespace pomvel {

class Database;

/// The player's stored integers and texts, saves included. Changes are made in memory, and `Flush` writes all of them
/// or none: whenever the process dies, the file holds exactly what some flush left. Closing the store flushes it.
class Preferences : public Service<Preferences> {
 public:
  /// A file that SQLite can't read is moved aside, and the store starts empty. Throws `Error` when no file can be made.
  explicit Preferences(const std::filesystem::path& file);
  ~Preferences();

  bool HasKey(std::string_view key) const { return values_.contains(key); }

  /// A value of the other kind counts as missing.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);

  /// Never throws: a failure is logged, and the changes wait for the next flush.
  void Flush();

  /// Makes one of all the flushes asked for while the result lives, for changes that must not be stored apart:
  ///
  ///     const auto together = Preferences::Get().JoinFlushes();
  [[nodiscard]] auto JoinFlushes() {
    ++joins_;
    return ScopeExit([this] {
      if (--joins_ == 0 && isFlushOwed_) Flush();
    });
  }

 private:
  using Value = std::variant<std::int64_t, std::string>;

  void Open(const std::filesystem::path& file);
  void Set(std::string_view key, Value value);
  void WriteChanges();
  void StartTidying();

  std::unique_ptr<Database> database_;
  std::future<void> tidying_;  ///< Has the database to itself until it is done.
  int flushesSinceTidying_ = 0;
  StringMap<Value> values_;
  std::set<std::string> changedKeys_;
  int joins_ = 0;
  bool isFlushOwed_ = false;
};

}  // namespace pomvel
