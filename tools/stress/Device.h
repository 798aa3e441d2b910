#pragma once

#include <memory>
#include <optional>
#include <string>

#include "autoplay/Hand.h"

namespace rv {

/// Throws the problem unless the condition holds.
void Demand(bool holds, const std::string& problem);

/// The text of one of tests/saves/.
std::string StoredSaveText(const std::string& name);

/// One player's device, on which the game is started and ended again and again.
class Device {
 public:
  explicit Device(std::uint64_t seed);
  ~Device();

  /// Stops at the game scene's first moment.
  void Launch();
  /// Both throw if the game has faulted since its launch.
  void Quit();
  void Kill();
  /// Quits and launches again. Throws if that loses progress.
  void Restart(double secondsAway);
  /// Kills and launches again. Throws if the save file is not taken up.
  void Crash(double secondsAway);
  /// Runs frames as long as the engine allows, which is cheaper than a finger's wait.
  void Run(double seconds) { engine_->Advance(seconds); }

  std::optional<std::string> SaveFile() const;
  void PutSaveFile(const std::string& bytes);
  /// Uploads the bytes from another device of the same player.
  void PutInCloud(const std::string& bytes);

  Engine& engine() { return *engine_; }
  Finger finger() { return Finger(*engine_); }
  Hand hand() { return Hand(*engine_); }

  Host host;
  std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
  /// Served in place of the game data's file.
  std::optional<std::string> gameData;

 private:
  std::string ServicesFile() const { return folder_ + "/services.db"; }

  std::string folder_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace rv
