#pragma once

#include <deque>

#include "platform/services/Database.h"
#include "platform/services/GameServices.h"

namespace rv {

/// Game services in one SQLite file, which several players and devices may share. The file is not
/// touched before the first sign-in.
class LocalGameServices : public GameServices {
 public:
  LocalGameServices(std::string file, std::string playerName, std::string device);

  void Authenticate(Completion<> done) override;
  const UserProfile* Player() const override { return player_ ? &*player_ : nullptr; }
  void Open(const std::string& name, ConflictRule rule, Completion<SavedGame> done) override;
  void Commit(const SavedGame& game, std::string bytes, Completion<> done) override;
  void Read(const SavedGame& game, Completion<std::optional<std::string>> done) override;
  void ReportScore(const std::string& board, std::int64_t value) override;
  void LoadScores(const std::string& board, ScoreRange range, int count,
                  Completion<LeaderboardData> done) override;
  void LoadProfiles(std::vector<std::string> userIds,
                    Completion<std::vector<UserProfile>> done) override;
  void Advance(double seconds) override;
  void DropRequests() override { requests_.clear(); }

 private:
  struct Request {
    double due;
    std::function<void()> answer;
  };

  void Enqueue(std::function<void()> answer);
  /// Later does the work for the signed-in player, and hands its result to `done`.
  template <class Result, class Work>
  void Query(Completion<Result> done, Work work);
  ServiceStatus AsPlayer(const std::function<void()>& work);
  void SignIn();
  SavedGame SettleConflicts(const std::string& name, const ConflictRule& rule);
  std::optional<std::string> ReadVersion(const SavedGame& game);
  LeaderboardData ScoresOf(const std::string& board, ScoreRange range, int count);

  std::string file_;
  std::string playerName_;
  std::string device_;
  std::optional<Database> database_;
  std::optional<UserProfile> player_;
  std::deque<Request> requests_;
  double now_ = 0;
};

}  // namespace rv
