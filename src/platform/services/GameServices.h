#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rv {

enum class ServiceStatus { Success, AuthenticationError, TimeoutError, InternalError };

std::string ServiceStatusName(ServiceStatus status);

/// One version of an opened saved game; version 0 means that none has been written yet.
struct SavedGame {
  std::string name;
  std::int64_t version = 0;
};

struct SavedGameVersion {
  SavedGame handle;
  std::optional<std::string> bytes;
};

struct Score {
  std::string userId;
  /// From 1; equal values share a rank.
  int rank = 0;
  std::int64_t value = 0;
};

struct LeaderboardData {
  std::optional<Score> playerScore;
  std::vector<Score> scores;
};

struct UserProfile {
  std::string id;
  std::string userName;
};

/// Sign-in, saved games and leaderboards. Requests are answered in their order, each in a later
/// frame. Nothing is read or stored for a player who is not signed in.
class GameServices {
 public:
  enum class ScoreRange { Top, AroundPlayer };
  /// Returns the handle of the version that is to be kept.
  using ConflictRule =
      std::function<SavedGame(const SavedGameVersion& base, const SavedGameVersion& competing)>;
  template <class... Results>
  using Completion = std::function<void(ServiceStatus, const Results&...)>;

  virtual ~GameServices() = default;

  /// The running engine's.
  static GameServices& Current();

  virtual void Authenticate(Completion<> done) = 0;
  /// Null while nobody is signed in.
  virtual const UserProfile* Player() const = 0;

  /// Where devices have written without seeing each other's version, `rule` leaves one.
  virtual void Open(const std::string& name, ConflictRule rule, Completion<SavedGame> done) = 0;
  virtual void Commit(const SavedGame& game, std::string bytes, Completion<> done) = 0;
  virtual void Read(const SavedGame& game, Completion<std::optional<std::string>> done) = 0;

  /// A player's best score is kept.
  virtual void ReportScore(const std::string& board, std::int64_t value) = 0;
  virtual void LoadScores(const std::string& board, ScoreRange range, int count,
                          Completion<LeaderboardData> done) = 0;
  virtual void LoadProfiles(std::vector<std::string> userIds,
                            Completion<std::vector<UserProfile>> done) = 0;

  // For the engine.
  /// Runs the completions that are due after that much more real time.
  virtual void Advance(double seconds) = 0;
  /// Forgets the requests under way, whose scene is ending. The player stays signed in.
  virtual void DropRequests() = 0;
};

}  // namespace rv
