#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace rv {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, bool isLocked) : runtime_error(what), locked(isLocked) {}

  /// Another program holds the file; a later try may succeed.
  bool locked;
};

/// An SQLite file, reached through prepared statements only. Every failure throws DatabaseError.
class Database {
 public:
  struct Bytes {
    std::string_view data;
  };
  using Parameter = std::variant<std::int64_t, std::string_view, Bytes>;
  /// A column's value, read both ways.
  struct Cell {
    std::int64_t number;
    std::string text;
  };
  using Row = std::vector<Cell>;

  /// Makes the file when there is none.
  explicit Database(const std::string& file);

  /// One statement, whose ?1, ?2... are the parameters.
  std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
  /// All of the changes or none.
  void Transaction(const std::function<void()>& changes);

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace rv
