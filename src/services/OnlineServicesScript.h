#pragma once

#include <cstdint>
#include <string>

#include "core/Declarations.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"
#include "platform/services/GameServices.h"

namespace rv {

class OnlineServicesUI;

/// The client of the game services: sign-in, the cloud copy of the save, and the leaderboard.
class OnlineServicesScript : public Component {
 public:
  static constexpr const char* m_saveName = "savedDataInCloud";
  static constexpr const char* kRankRowTemplate = "Prefabs/RankRow";
  static inline auto& instance = PerScene<Ref<OnlineServicesScript>>();
  static inline auto& onlineServicesUIObj = PerScene<Ref<OnlineServicesUI>>();

  /// A list of ranks, and what stands in its place while it has none.
  struct RankList {
    Ref<Object> rows;
    Ref<Object> emptyHint;
  };

  /// Signs in, fetches the cloud copy, and in the end leaves the sign-in screen.
  void SignIn();
  /// Returns to the main view, and shows there how the sign-in ended.
  void FinishSignIn();
  /// The same after an error; the player may try again.
  void FailSignIn(const std::string& status);
  /// Uploads the last save.
  void SaveData();
  void LoadData();
  /// The later version wins; one that cannot be decoded loses.
  static SavedGame ResolveConflict(const SavedGameVersion& base, const SavedGameVersion& competing);
  /// Writes the status line.
  void LogTxt(const std::string& msg);
  /// Copies a warning of the log into the sign-in screen's message line.
  static void HandleLog(const std::string& line, Log::Level level);
  bool GetHasSignedIn() const { return hasSignedIn; }
  void SetHasSignedIn(bool value) { hasSignedIn = value; }

  void AddScoreToLeaderboard(std::int64_t value);
  /// Fills the company screen's ranks from the top.
  void LoadLeaderBoardsData();
  /// Reports the company value, and fills those ranks around the player.
  void LoadLeaderBoardsPlayer();
  /// Opens the whole leaderboard.
  void ShowLeaderboardUI();
  static const UserProfile* FindUser(const std::vector<UserProfile>& users, const std::string& id);

  /// Saved with the progress.
  bool hasSignedIn = false;
  /// From a sign-in until the cloud copy has been weighed against this game. Meanwhile nothing is
  /// uploaded, since that copy may be the better one.
  bool comparisonOwed = false;
  /// The bytes that the choice between cloud and device is about.
  std::string downloaded;
  Ref<Label> logTxt;
  RankList companyRanks;
  RankList allRanks;
  Ref<Object> leaderboardPanel;

 private:
  void OnCreated() override;
  void OnStarted() override;

  void OnSavedGameOpened(bool isSaving, ServiceStatus status, const SavedGame& game);
  void Upload(const SavedGame& game);
  void SavedGameWritten(ServiceStatus status);
  void OnSavedGameDataRead(ServiceStatus status, const std::optional<std::string>& bytes);
  void FailUpload(const std::string& status);
  void LeaveSignInScreen(const std::string& picture, const std::string& headline);
  void LoadRanks(RankList list, GameServices::ScoreRange range, int count);
};

}  // namespace rv
