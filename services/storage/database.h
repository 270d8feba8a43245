#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/errors.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pomvel {

struct DatabaseError : Error {
  DatabaseError(const std::string& message, bool isUnreadable) : Error(message), isUnreadable(isUnreadable) {}

  /// The file itself is at fault, and not a full disk or another program's lock.
  bool isUnreadable;
};

/// An SQLite file, open for writing. Every failure throws `DatabaseError`.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);

  void Execute(const char* sql);
  void CheckIntegrity();
  /// Keeps all that `changes` does, or nothing.
  void InTransaction(const std::function<void()>& changes);
  /// Closing will not fold the write-ahead log into the file.
  void LeaveFilesAsTheyAre();

 private:
  friend class Statement;

  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

class Statement {
 public:
  Statement(Database& database, const char* sql);

  /// Runs to the end with these values for the placeholders.
  void Run(const auto&... values) {
    int index = 0;
    (Bind(++index, values), ...);
    while (Step()) continue;
  }

  /// Moves to the next row. After the last it returns false, and the statement is ready to start again.
  bool Step();
  bool IsInteger(int column) const;
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  void Bind(int index, std::int64_t value);
  void Bind(int index, const std::string& value);

  Database& database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace pomvel
