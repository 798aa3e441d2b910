#pragma once

#include <functional>
#include <memory>
#include <string>

#include "driver/Driver.h"
#include "support/Paths.h"

namespace rv {

/// One device: the real game, headless, with its files in memory and a clock that starts on
/// 1 January 2027. The test fails if the game faults or misses a resource.
class TestGame {
  TemporaryFolder folder_;

 public:
  TestGame();
  ~TestGame();

  /// Starts the game and stops at the game scene's first moment, before any time has passed in it.
  void Launch();
  /// Starts a new game with the tutorial over and the train standing in Madrid.
  void LaunchPastTutorial();
  /// Launches from one of tests/saves/: "fresh", "middle" or "late". See also Saves.h.
  void LaunchFrom(const std::string& name, double secondsAway = 0);
  /// Kills the game, and makes one of tests/saves/ the save file.
  void PutSave(const std::string& name, double secondsAway = 0);
  /// The text as a save file's bytes.
  std::string Encrypted(const std::string& text) const;
  /// Starts at the start scene, as the programs do.
  void Boot();
  /// Starts a scene of the test's own in place of the game.
  void LaunchScene(Action build);
  void Quit();
  /// Ends it with no notification.
  void Kill();
  /// Quits if it is running, moves the clock on, and launches again.
  void Relaunch(double secondsAway = 0);
  /// Quits, and takes up the files of another device; the one that a test begins with is "first".
  void SwitchDevice(const std::string& name);

  /// Runs driver commands, one a line, and throws at the first that fails.
  void Do(const std::string& script);
  /// The driver's answer to one command that succeeds: a line of JSON.
  std::string Answer(const std::string& command);
  void Wait(double seconds) { finger().Wait(seconds); }
  void Tap(const std::string& target) { finger().Tap(target); }
  std::string Read(const std::string& target) { return finger().Read(target); }
  /// The paths and texts of the visible labels that do not fit.
  std::vector<std::string> Overflowing();

  Engine& engine() { return *engine_; }
  Finger& finger() { return driver_->finger; }

  std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
  /// What each launch is handed.
  Host host;
  /// The game services, which all the devices share.
  std::string servicesFile = folder_.path + "/services.db";
  std::string player = "Ada";
  /// Runs at each launch, before the first scene is built.
  std::function<void(Engine&)> prepare;

 private:
  void Start(const std::function<void(Engine&)>& addScenes);

  std::string device_ = "first";
  std::map<std::string, std::map<std::string, std::string>> filesOfOtherDevices_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace rv
