/*
 * Queues each request as a closure, which Advance runs once its latency has passed. Work on the
 * database goes through AsPlayer, except for SignIn, which opens the database and sets the player
 * that AsPlayer demands. Attempt turns database errors into a status, so a completion hears of
 * them as a result and not as an exception. The database is shared state: conflicts arise when
 * devices commit unseen versions, and Open settles them.
 */
#include "platform/services/LocalGameServices.h"

#include "platform/base/Log.h"

namespace rv {
namespace {

/// Seconds that an answer takes, as one over a network would.
constexpr double kLatency = 0.25;

// A saved game has one row, or several while it is in conflict: a write replaces only what its
// device wrote itself or has read.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS saves (version INTEGER PRIMARY KEY AUTOINCREMENT,"
    " player INTEGER NOT NULL, name TEXT NOT NULL, device TEXT NOT NULL, bytes BLOB)",
    "CREATE TABLE IF NOT EXISTS reads (player INTEGER, name TEXT, device TEXT, version INTEGER,"
    " PRIMARY KEY (player, name, device))",
    "CREATE TABLE IF NOT EXISTS scores (board TEXT, player INTEGER, value INTEGER NOT NULL,"
    " PRIMARY KEY (board, player))",
};

// Only DatabaseError becomes a status. Anything else, such as an exception from a conflict rule,
// passes through to the caller of Advance, and the completion is not called.
ServiceStatus Attempt(const std::function<void()>& work) try {
  work();
  return ServiceStatus::Success;
} catch (const DatabaseError& error) {
  Log::Warning("Game services: {}", error.what());
  return error.locked ? ServiceStatus::TimeoutError : ServiceStatus::InternalError;
}

/// From a row of version and bytes.
SavedGameVersion VersionOf(const std::string& name, const Database::Row& row) {
  SavedGameVersion version{{name, row[0].number}, std::nullopt};
  if (!row[1].text.empty()) version.bytes = row[1].text;
  return version;
}

}  // namespace

std::string ServiceStatusName(ServiceStatus status) {
  // Indexed by the enumerator's value, so the order must match ServiceStatus.
  constexpr const char* kNames[] = {"Success", "AuthenticationError", "TimeoutError",
                                    "InternalError"};
  return kNames[static_cast<int>(status)];
}

LocalGameServices::LocalGameServices(std::string file, std::string playerName, std::string device)
    : file_(std::move(file)), playerName_(std::move(playerName)), device_(std::move(device)) {}

// The latency is the same for all, so while time only moves forward the queue stays sorted by due
// time, and Advance need look only at its front.
void LocalGameServices::Enqueue(std::function<void()> answer) {
  requests_.push_back({now_ + kLatency, std::move(answer)});
}

void LocalGameServices::Advance(double seconds) {
  now_ += seconds;
  while (!requests_.empty() && requests_.front().due <= now_) {
    // Taken off the queue before it runs, as an answer may add requests or drop them all, which
    // would otherwise destroy the closure while it is running.
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    request.answer();
  }
}

// The player is checked when the answer is due, not when the request is made, so a request queued
// right behind a successful Authenticate finds its player.
ServiceStatus LocalGameServices::AsPlayer(const std::function<void()>& work) {
  return player_ ? Attempt(work) : ServiceStatus::AuthenticationError;
}

template <class Result, class Work>
void LocalGameServices::Query(Completion<Result> done, Work work) {
  Enqueue([this, done = std::move(done), work = std::move(work)] {
    // Stays at its default when the work fails, and `done` receives it even then, so the status
    // must be looked at first.
    Result result;
    const ServiceStatus status = AsPlayer([&] { result = work(); });
    done(status, result);
  });
}

void LocalGameServices::Authenticate(Completion<> done) {
  Enqueue([this, done = std::move(done)] {
    if (Trim(playerName_).empty()) return done(ServiceStatus::AuthenticationError);
    done(Attempt([this] { SignIn(); }));
  });
}

void LocalGameServices::SignIn() {
  // Cleared first, so that a failure further down leaves nobody signed in and AsPlayer keeps work
  // away from a database that may not have opened.
  player_.reset();
  database_.emplace(file_);
  database_->Transaction([this] {
    for (const char* table : kSchema) database_->Run(table);
    // The name is unique, so a returning player keeps the existing row and id.
    database_->Run("INSERT OR IGNORE INTO players (name) VALUES (?1)", {playerName_});
  });
  const auto rows = database_->Run("SELECT id FROM players WHERE name = ?1", {playerName_});
  if (rows.empty()) throw DatabaseError("the player was not stored", false);
  player_ = {rows[0][0].text, playerName_};
}

void LocalGameServices::Open(const std::string& name, ConflictRule rule,
                             Completion<SavedGame> done) {
  Query(std::move(done), [this, name, rule] { return SettleConflicts(name, rule); });
}

// Folds the rows from the oldest on, deleting the loser of each pair. With versions 3, 5 and 8, a
// rule that picks 5 both times deletes 3, then 8, and 5 is returned. Deletions are not grouped in
// a transaction, so an error midway leaves the remaining rows for the next Open.
SavedGame LocalGameServices::SettleConflicts(const std::string& name, const ConflictRule& rule) {
  const auto rows = database_->Run(
      "SELECT version, bytes FROM saves WHERE player = ?1 AND name = ?2 ORDER BY version",
      {player_->id, name});
  if (rows.empty()) return {name, 0};
  SavedGameVersion kept = VersionOf(name, rows.front());
  for (const Database::Row& row : std::span(rows).subspan(1)) {
    SavedGameVersion other = VersionOf(name, row);
    // Any answer other than the competing version keeps the base.
    if (rule(kept, other).version == other.handle.version) std::swap(kept, other);
    database_->Run("DELETE FROM saves WHERE version = ?1", {other.handle.version});
  }
  return kept.handle;
}

void LocalGameServices::Commit(const SavedGame& game, std::string bytes, Completion<> done) {
  // Goes by the recorded read, not by the handle's version. Say devices A and B have both read
  // version 4. A's commit replaces it with 5; B's finds 4 gone, spares the unread 5 and adds 6, so
  // the next Open sees a conflict. AUTOINCREMENT never reuses a number, so an outdated read cannot
  // match a newer save.
  const auto write = [this, name = game.name, bytes = std::move(bytes)] {
    database_->Run(
        "DELETE FROM saves WHERE player = ?1 AND name = ?2 AND (device = ?3 OR version ="
        " (SELECT version FROM reads WHERE player = ?1 AND name = ?2 AND device = ?3))",
        {player_->id, name, device_});
    database_->Run("INSERT INTO saves (player, name, device, bytes) VALUES (?1, ?2, ?3, ?4)",
                   {player_->id, name, device_, Database::Bytes{bytes}});
  };
  // Without the transaction, a failed insert would lose the save just deleted.
  Enqueue([this, write, done] { done(AsPlayer([&] { database_->Transaction(write); })); });
}

void LocalGameServices::Read(const SavedGame& game, Completion<std::optional<std::string>> done) {
  Query(std::move(done), [this, game] { return ReadVersion(game); });
}

std::optional<std::string> LocalGameServices::ReadVersion(const SavedGame& game) {
  // A version that was replaced since it was opened gives way to its successor.
  const auto rows = database_->Run(
      "SELECT version, bytes FROM saves WHERE player = ?1 AND name = ?2 AND version >= ?3"
      " ORDER BY version LIMIT 1",
      {player_->id, game.name, game.version});
  if (rows.empty()) return std::nullopt;
  const SavedGameVersion found = VersionOf(game.name, rows.front());
  // Records what this device has seen, which allows its next Commit to replace that version.
  database_->Run("INSERT OR REPLACE INTO reads VALUES (?1, ?2, ?3, ?4)",
                 {player_->id, game.name, device_, found.handle.version});
  return found.bytes;
}

// There is no completion: a database error is only logged, and without a player the score is
// dropped. A stored 900 survives a report of 700.
void LocalGameServices::ReportScore(const std::string& board, std::int64_t value) {
  Enqueue([this, board, value] {
    AsPlayer([&] {
      database_->Run(
          "INSERT INTO scores VALUES (?1, ?2, ?3)"
          " ON CONFLICT (board, player) DO UPDATE SET value = ?3 WHERE value < ?3",
          {board, player_->id, value});
    });
  });
}

void LocalGameServices::LoadScores(const std::string& board, ScoreRange range, int count,
                                   Completion<LeaderboardData> done) {
  Query(std::move(done), [this, board, range, count] { return ScoresOf(board, range, count); });
}

// Loads the whole board, since the player's own score is returned even when it lies outside the
// part shown. Values 900, 700, 700, 500 rank 1, 2, 2, 4.
LeaderboardData LocalGameServices::ScoresOf(const std::string& board, ScoreRange range, int count) {
  std::vector<Score> all;
  for (const Database::Row& row : database_->Run(
           "SELECT player, RANK() OVER (ORDER BY value DESC), value FROM scores WHERE board = ?1"
           " ORDER BY value DESC, player",
           {board})) {
    all.push_back({row[0].text, static_cast<int>(row[1].number), row[2].number});
  }
  LeaderboardData data;
  // A negative count shows nothing, and one above the board's size shows it all; this also keeps
  // the upper bound of the later clamp from going below zero.
  const auto shown = std::clamp<std::ptrdiff_t>(count, 0, std::ssize(all));
  std::ptrdiff_t first = 0;
  if (const auto own = std::ranges::find(all, player_->id, &Score::userId); own != all.end()) {
    data.playerScore = *own;
    // Centres the player where possible. With ten scores, five shown and the player at index 8,
    // this gives 6, which the clamp lowers to 5. A player without a score gets the top.
    if (range == ScoreRange::AroundPlayer) first = own - all.begin() - shown / 2;
  }
  first = std::clamp<std::ptrdiff_t>(first, 0, std::ssize(all) - shown);
  data.scores.assign(all.begin() + first, all.begin() + first + shown);
  return data;
}

void LocalGameServices::LoadProfiles(std::vector<std::string> userIds,
                                     Completion<std::vector<UserProfile>> done) {
  Query(std::move(done), [this, ids = std::move(userIds)] {
    std::vector<UserProfile> profiles;
    // Unknown ids are left out, so the result can be shorter than the request and must be matched
    // by id, not by position.
    for (const std::string& id : ids) {
      const auto rows = database_->Run("SELECT name FROM players WHERE id = ?1", {id});
      if (!rows.empty()) profiles.push_back({id, rows[0][0].text});
    }
    return profiles;
  });
}

}  // namespace rv
