/*
 * Wraps an SQLite connection and its prepared statements, and turns failing status codes into
 * DatabaseError. The error's flag tells Preferences whether to move the file aside or give up. A
 * Statement refers to its Database, which must outlive it.
 */
#include "services/storage/database.h"

#include <sqlite3.h>

#include "engine/base/scope_exit.h"

namespace pomvel {
namespace {

/// Long enough for somebody's look into the file to end, short enough not to freeze the game.
constexpr int kLockPatienceMs = 250;

}  // namespace

Database::Database(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open(std::filesystem::absolute(file).c_str(), &handle);
  // SQLite usually hands out a connection even when opening fails. Owning it before the check gets
  // it closed, and Check reads the message from it.
  handle_.reset(handle);
  Check(status);
  // SQLite falls back to reading when it may not write, and reports success. The file is sound, so
  // it isn't marked unreadable.
  if (sqlite3_db_readonly(handle, "main") == 1) throw DatabaseError("the file is read-only", false);
  sqlite3_busy_timeout(handle, kLockPatienceMs);
}

void Database::Execute(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

void Database::CheckIntegrity() {
  Statement verdict(*this, "PRAGMA integrity_check(1)");
  if (!verdict.Step() || verdict.Text(0) != "ok") throw DatabaseError("the file is damaged", true);
}

void Database::InTransaction(const std::function<void()>& changes) {
  // Takes the write lock at once, so another writer is met here and not halfway through the
  // changes.
  Execute("BEGIN IMMEDIATE");
  const ScopeExit rollBackUnlessCommitted([this] {
    // Autocommit is off only while a transaction is open, so this does nothing after a commit, or
    // when SQLite has rolled back by itself.
    if (!sqlite3_get_autocommit(handle_.get())) sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  });
  changes();
  Execute("COMMIT");
}

void Database::LeaveFilesAsTheyAre() { sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

void Database::Check(int status) const {
  if (status == SQLITE_OK) return;
  // Codes such as SQLITE_BUSY and SQLITE_FULL stay out of this list, or a passing trouble would
  // cost the player the file.
  const bool isUnreadable =
      status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR || status == SQLITE_CANTOPEN;
  throw DatabaseError(sqlite3_errmsg(handle_.get()), isUnreadable);
}

Statement::Statement(Database& database, const char* sql) : database_(database), handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* handle = nullptr;
  database.Check(sqlite3_prepare_v2(database.handle_.get(), sql, -1, &handle, nullptr));
  handle_.reset(handle);
}

bool Statement::Step() {
  if (sqlite3_step(handle_.get()) == SQLITE_ROW) return true;
  database_.Check(sqlite3_reset(handle_.get()));  // Repeats the step's failure, if it was one.
  return false;
}

bool Statement::IsInteger(int column) const { return sqlite3_column_type(handle_.get(), column) == SQLITE_INTEGER; }

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(handle_.get(), column); }

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
  // The length is asked for after the text, as fetching the text may convert the value. Using it
  // keeps zero bytes inside a text; NULL becomes an empty string.
  return text ? std::string(text, sqlite3_column_bytes(handle_.get(), column)) : std::string();
}

void Statement::Bind(int index, std::int64_t value) {
  database_.Check(sqlite3_bind_int64(handle_.get(), index, value));
}

void Statement::Bind(int index, const std::string& value) {
  // SQLITE_STATIC means that SQLite doesn't copy the text. Run steps to the end while its
  // arguments still live.
  database_.Check(sqlite3_bind_text64(handle_.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

}  // namespace pomvel
