/*
 * Runs the game: one engine at a time owns the scene and drives clock, physics and timers frame by
 * frame. Advance splits the time that has passed into short frames, and RunFrame takes each
 * through its fixed order. Requests for a scene or a quit are only noted while game code runs and
 * are carried out at the frame's end, when nothing of the old scene is still at work. Preferences
 * are saved after that, unless the game was abandoned.
 */
#include "platform/host/Engine.h"

#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/base/MemoryReserve.h"
#include "platform/drawing/Renderer.h"
#include "platform/scene/PerScene.h"
#include "platform/storage/FolderLock.h"
#include "platform/time/Time.h"

namespace rv {
namespace {

/// Timed routines wake once a frame at most, so no frame may be much longer than their waits.
constexpr double kLongestFrame = 0.025;
Engine* current = nullptr;

}  // namespace

Engine::Engine(Host given)
    : host(std::move(given)),
      resources(host.assets),
      preferences(*host.storage),
      fonts(SharedFolder() + "/fonts") {
  if (current) throw std::logic_error("an engine is running already");
  current = this;
  MemoryReserve::Keep();
  Time::now_ = Time::frameTime_ = Time::sceneStart_ = 0;
  Time::frameCount_ = 0;
  Time::scale = 1;
  scene_ = std::make_unique<Scene>(faults);
  // Folders made before now are the starting count, so they are not taken for a loss later.
  foldersMade_ = host.storage->FoldersMade();
}

Engine::~Engine() {
  // The scene goes while current is still set, because its objects may reach for the engine as
  // they are destroyed.
  scene_.reset();
  // Short of memory a value may stay as it is: the next scene to be loaded puts it back.
  try {
    ResetPerSceneValues();
  } catch (...) {
  }
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::AddScene(std::string name, Action build) {
  scenes_.emplace_back(std::move(name), std::move(build));
}

void Engine::RequestScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= std::ssize(scenes_)) {
    return Log::Error("There is no scene number {}", buildIndex);
  }
  requestedScene_ = buildIndex;
}

void Engine::RequestScene(std::string_view name) {
  for (int i = 0; i < std::ssize(scenes_); ++i) {
    if (scenes_[i].first == name) return RequestScene(i);
  }
  Log::Error("There is no scene named {}", name);
}

void Engine::Advance(double seconds) {
  // 0.06 seconds give ceil(2.4) = 3 frames of 0.02 each. Even zero seconds run one frame.
  const long long frames = std::max(1LL, Saturate<long long>(std::ceil(seconds / kLongestFrame)));
  for (long long i = 0; i < frames && !hasQuit_; ++i) RunFrame(seconds / frames);
}

void Engine::RunFrame(double realSeconds) {
  MemoryReserve::Keep();
  host.clock->Advance(realSeconds);
  Time::frameTime_ = realSeconds * Time::scale;
  Time::now_ += Time::frameTime_;
  ++Time::frameCount_;
  pointer.Deliver(host.view);
  scene_->Guarded([&] { host.services->Advance(realSeconds); });
  scene_->Guarded([&] { host.videos->Advance(realSeconds); });
  RunPhysicsSteps();
  scene_->Frame();
  scene_->Timers().RunDue();
  scene_->StartPending();
  scene_->DestroyDoomed();
  // An abandoned game leaves before anything is saved or loaded.
  if (!failure_.empty()) return;
  if (requestedScene_) LoadRequestedScene();
  if (quitRequested_) QuitAsRequested();
  WatchDataFolder(realSeconds);
  SavePreferences();
}

void Engine::RunPhysicsSteps() {
  // During the steps the frame time reads as one step; the real value is put back afterwards.
  const double frameTime = std::exchange(Time::frameTime_, Time::kStep);
  // Steps are counted against the total time, so no remainder is lost. At 2.5 steps of time with
  // one done, one more runs and the progress is 0.5.
  for (; (stepsDone_ + 1) * Time::kStep <= Time::now_ + Time::kTolerance; ++stepsDone_) {
    scene_->PhysicsStep();
  }
  Time::frameTime_ = frameTime;
  // The tolerance can let a step run a hair early, which would make the progress negative.
  Time::stepProgress_ = std::clamp(Time::now_ / Time::kStep - stepsDone_, 0.0, 1.0);
}

void Engine::LoadRequestedScene() {
  // The request is emptied before building, so one made by the new scene while it is built stays
  // for the next frame.
  const auto& [name, build] = scenes_[*std::exchange(requestedScene_, std::nullopt)];
  host.services->DropRequests();
  host.videos->Interrupt();
  // The old scene is destroyed before the shared values are reset, so it cannot change them again
  // for the new one.
  scene_.reset();
  ResetPerSceneValues();
  Time::sceneStart_ = Time::now_;
  Time::scale = 1;
  sceneName_ = name;
  scene_ = std::make_unique<Scene>(faults);
  scene_->Build(build);
  scene_->StartPending();
}

void Engine::Draw() {
  if (!painter_) painter_ = std::make_unique<Painter>(*host.surface);
  scene_->Guarded([this] { DrawScene(*painter_, host.view); });
}

void Engine::Pause() {
  scene_->Guarded([this] { host.videos->Interrupt(); });
  scene_->Pause();
}

void Engine::Resume() { scene_->Resume(); }

void Engine::Quit() {
  // Only the first call counts, so the scene is told of the quit once.
  if (std::exchange(hasQuit_, true)) return;
  scene_->Quit();
  SavePreferences();
}

void Engine::Abandon(std::string why) {
  failure_ = std::move(why);
  // With this set, a later Quit does nothing, so neither the scene is told nor the preferences are
  // saved.
  hasQuit_ = true;
}

void Engine::QuitAsRequested() {
  quitRequested_ = false;
  quitMayBeCalledOff_ = true;
  Quit();
  quitMayBeCalledOff_ = false;
  // If the scene called the quit off while being told of it, the frames go on. The preferences
  // have been saved by then either way.
  if (std::exchange(quitCalledOff_, false)) hasQuit_ = false;
}

bool Engine::CallOffQuit() {
  // Outside that short time this is false, so a stray call leaves nothing behind for a later quit.
  quitCalledOff_ = quitMayBeCalledOff_;
  return quitCalledOff_;
}

// A lock file deleted or replaced leaves the folder free for a second game until it is taken again.
void Engine::WatchDataFolder(double realSeconds) {
  constexpr double kEvery = 0.5;
  sinceFolderWatched_ += realSeconds;
  if (!host.folderLock || sinceFolderWatched_ < kEvery) return;
  sinceFolderWatched_ = 0;
  host.folderLock->Watch();
}

void Engine::SavePreferences() {
  // A lost folder must be reported to the preferences before they are asked whether there is
  // anything to save.
  FollowDataFolder();
  if (preferences.Changed()) preferences.Flush();
}

// A save made the data folder again after it was deleted or moved away with all it held; the
// storage opened the log there anew.
void Engine::FollowDataFolder() {
  const int made = host.storage->FoldersMade();
  // The new count is stored as it is compared, so each loss is reported once.
  if (made == std::exchange(foldersMade_, made)) return;
  preferences.Lost();
}

}  // namespace rv
