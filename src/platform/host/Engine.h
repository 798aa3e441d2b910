#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing/Fonts.h"
#include "platform/drawing/Painter.h"
#include "platform/host/Host.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Pointer.h"

namespace rv {

/// Runs scenes, frame by frame. One exists at a time; destroying it is a kill, not a quit.
class Engine {
 public:
  /// Throws when the assets or the fonts are missing.
  explicit Engine(Host given);
  ~Engine();

  static Engine& Current();

  /// Its build index is the number of scenes added before it.
  void AddScene(std::string name, Action build);
  /// Loads the scene at the end of the frame, or of the first frame when none has run yet.
  void RequestScene(int buildIndex);
  void RequestScene(std::string_view name);
  const std::string& SceneName() const { return sceneName_; }

  /// Runs that much real time. A long stretch is cut into short frames, so none of it is lost.
  void Advance(double seconds);
  void Draw();
  int DrawCalls() const { return painter_ ? painter_->DrawCalls() : 0; }

  void Pause();
  void Resume();
  /// At the end of the frame the scene is told, and may call the quit off.
  void RequestQuit() { quitRequested_ = true; }
  /// Tells the scene, once; after it no frame runs.
  void Quit();
  /// While the scene is told of a requested quit: no quit after all. Says whether it took effect.
  bool CallOffQuit();
  bool HasQuit() const { return hasQuit_; }
  /// Ends the game at the end of the frame with no quit and nothing written, as going on would do
  /// harm; the program then fails with `why`.
  void Abandon(std::string why);
  /// Why the game was abandoned; empty when it was not.
  const std::string& Failure() const { return failure_; }

  Host host;
  Resources resources;
  Preferences preferences;
  Fonts fonts;
  Pointer pointer;
  /// The distinct errors that escaped from game code; a sound game has none.
  std::vector<std::string> faults;

 private:
  void RunFrame(double realSeconds);
  void RunPhysicsSteps();
  void LoadRequestedScene();
  void QuitAsRequested();
  void SavePreferences();
  void FollowDataFolder();
  void WatchDataFolder(double realSeconds);

  std::vector<std::pair<std::string, Action>> scenes_;
  std::optional<std::size_t> requestedScene_;
  std::string sceneName_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Painter> painter_;
  long long stepsDone_ = 0;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
  bool quitMayBeCalledOff_ = false;
  bool quitCalledOff_ = false;
  std::string failure_;
  int foldersMade_ = 0;
  double sinceFolderWatched_ = 0;
};

}  // namespace rv
