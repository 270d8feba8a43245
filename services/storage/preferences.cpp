#include "services/storage/preferences.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/log.h"
#include "services/storage/database.h"

namespace pomvel {
namespace {

/// With a write-ahead log a commit is atomic without waiting for the disk, so an autosave fits into a frame.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";

/// Two things do wait for the disk: folding the log into the file, and the first write to the fresh log. This does
/// both, at the start and then now and again in the background, long before SQLite would do them in the middle of a
/// flush.
constexpr const char* kTidy = "PRAGMA wal_checkpoint; PRAGMA user_version = 0;";
constexpr int kFlushesBetweenTidyings = 16;

/// Renames the file, and the logs that belong to it, to the first free "NAME.unreadable-N".
std::filesystem::path MoveAside(const std::filesystem::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", file.string(), number);
  }
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    const std::string piece = file.string() + suffix;
    if (std::filesystem::exists(piece)) std::filesystem::rename(piece, aside + suffix);
  }
  return aside;
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& file) {
  try {
    try {
      Open(file);
    } catch (const DatabaseError& error) {
      if (!error.isUnreadable || !std::filesystem::exists(file)) throw;
      if (database_) database_->LeaveFilesAsTheyAre();
      database_.reset();
      Log::Error(fmt::format("can't read the preferences ({}); moved to {}", error.what(), MoveAside(file).string()));
      Open(file);
    }
  } catch (const std::runtime_error& error) {
    throw Error(fmt::format("can't write to {}: {}", file.string(), error.what()));
  }
}

Preferences::~Preferences() { Flush(); }

void Preferences::Open(const std::filesystem::path& file) {
  values_.clear();
  database_ = std::make_unique<Database>(file);
  database_->CheckIntegrity();
  database_->Execute(kSetUp);
  for (Statement row(*database_, "SELECT key, value FROM prefs"); row.Step();) {
    values_[row.Text(0)] = row.IsInteger(1) ? Value(row.Integer(1)) : Value(row.Text(1));
  }
  database_->Execute(kTidy);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  const auto* value = found == values_.end() ? nullptr : std::get_if<std::int64_t>(&found->second);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  const auto* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  changedKeys_.insert(entry->first);
}

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) changedKeys_.emplace(key);
}

void Preferences::Flush() {
  isFlushOwed_ = joins_ > 0;
  if (isFlushOwed_ || changedKeys_.empty()) return;
  if (tidying_.valid()) tidying_.wait();
  try {
    database_->InTransaction([this] { WriteChanges(); });
    changedKeys_.clear();
    if (++flushesSinceTidying_ == kFlushesBetweenTidyings) StartTidying();
  } catch (const DatabaseError& error) {
    Log::Error(fmt::format("can't store the preferences: {}", error.what()));
  }
}

void Preferences::StartTidying() {
  flushesSinceTidying_ = 0;
  // Nobody asks for the outcome: a failure loses nothing, since the log keeps what it could not hand over.
  tidying_ = std::async(std::launch::async | std::launch::deferred, [this] { database_->Execute(kTidy); });
}

void Preferences::WriteChanges() {
  Statement put(*database_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  Statement erase(*database_, "DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : changedKeys_) {
    if (const auto found = values_.find(key); found != values_.end()) {
      std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
    } else {
      erase.Run(key);
    }
  }
}

}  // namespace pomvel
