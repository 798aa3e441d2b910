#pragma once

#include <cstdint>
#include <string>

#include "core/Declarations.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

class OnlineServicesUI;

/// The client of the game services: sign-in, the cloud copy of the save, and the leaderboard.
class OnlineServicesScript : public Component {
 public:
  static inline auto& instance = PerScene<Ref<OnlineServicesScript>>();
  static inline auto& onlineServicesUIObj = PerScene<Ref<OnlineServicesUI>>();

  /// Signs in, fetches the cloud copy, and in the end leaves the sign-in screen.
  void SignIn();
  /// Uploads the last save.
  void SaveData();
  void LoadData();
  /// Writes the status line.
  void LogTxt(const std::string& msg);

  void AddScoreToLeaderboard(std::int64_t value);
  /// Fills the rank rows from the top.
  void LoadLeaderBoardsData();
  /// Reports the company value, and fills the rank rows around the player.
  void LoadLeaderBoardsPlayer();
  void ShowLeaderboardUI();

  /// Saved with the progress.
  bool hasSignedIn = false;

 protected:
  void OnCreated() override;
  void OnStarted() override;
};

}  // namespace rv
