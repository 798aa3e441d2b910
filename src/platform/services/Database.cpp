/*
 * Takes each statement from text to copied rows on one SQLite connection, so that results outlive
 * the statement, and turns failure codes into DatabaseError. Transaction starts and commits
 * through Run as well, and whatever its callback runs on the same object joins that transaction.
 */
#include "platform/services/Database.h"

#include <sqlite3.h>

namespace rv {
namespace {

/// The game's only thread waits, so this must be short.
constexpr int kLockWaitMilliseconds = 40;

// SQLITE_STATIC makes no copy, so text and bytes must outlive the statement; Run finalises it
// before its caller's arguments go.
int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
    return sqlite3_bind_int64(statement, index, *number);
  }
  if (const auto* text = std::get_if<std::string_view>(&parameter)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  const std::string_view bytes = std::get<Database::Bytes>(parameter).data;
  return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // An integer 7 is read as 7 and "7". The length is asked for after the blob, whose fetching
    // may convert the value. NULL and a zero-length blob both become an empty string.
    const std::int64_t number = sqlite3_column_int64(statement, column);
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    row.push_back({number, data ? std::string(data, sqlite3_column_bytes(statement, column)) : ""});
  }
  return row;
}

}  // namespace

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // A failed open can still yield a handle; owning it before the check lets its message be read
  // and the handle be closed.
  connection_.reset(opened);
  Check(result);
  sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
}

std::vector<Database::Row> Database::Run(const char* sql,
                                         std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Parameter& parameter : parameters) Check(Bind(statement, ++index, parameter));
  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  Check(result);
  return rows;
}

void Database::Transaction(const std::function<void()>& changes) {
  // Takes the write lock up front, so a locked file fails before any change is made.
  Run("BEGIN IMMEDIATE");
  try {
    changes();
    Run("COMMIT");
  } catch (...) {
    // Bypasses Run, so that a failing rollback cannot replace the exception under way.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw DatabaseError(sqlite3_errmsg(connection_.get()),
                      result == SQLITE_BUSY || result == SQLITE_LOCKED);
}

}  // namespace rv
