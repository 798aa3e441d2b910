/*
 * Runs one engine at a time: every launch goes through Start, and every ending through Kill. The
 * host, with its storage and clock, outlives the engine, so a later launch finds the files that an
 * earlier one left. Do, Answer and the finger need a started game, since the driver exists only
 * from Start to Kill.
 */
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "driver/Headless.h"
#include "platform/base/Strings.h"
#include "platform/drawing/ImageSurface.h"
#include "scenes/Game.h"
#include "ui/TutorialManager.h"

namespace rv {

TestGame::TestGame() : host(HeadlessHost()) {
  host.storage = storage;
  host.surface = std::make_shared<ImageSurface>();
}

TestGame::~TestGame() { Kill(); }

void TestGame::Start(const std::function<void(Engine&)>& addScenes) {
  Kill();
  // Made anew at each start, so a changed `player` or device counts from the next launch, while
  // the shared file keeps what the services stored.
  host.services = std::make_shared<LocalGameServices>(servicesFile, player, device_);
  host.videos = std::make_shared<LocalVideos>();
  engine_ = std::make_unique<Engine>(host);
  driver_ = std::make_unique<Driver>(*engine_, 1);
  addScenes(*engine_);
  if (prepare) prepare(*engine_);
  engine_->Advance(0);
}

void TestGame::Launch() {
  Start([](Engine& engine) {
    InstallGame(engine);
    engine.RequestScene("Railvault");
  });
}

void TestGame::LaunchPastTutorial() {
  Launch();
  gamemanager::tutorialManagerObj->TutorialHasEnded = true;
  gamemanager::tutorialManagerObj->LoadTutorial();
  // The first physics step brings the train to its stand.
  Wait(0.1);
}

void TestGame::Boot() { Start(InstallGame); }

void TestGame::LaunchScene(Action build) {
  Start([&build](Engine& engine) {
    engine.AddScene("Test", build);
    engine.RequestScene(0);
  });
}

void TestGame::Quit() {
  if (engine_) engine_->Quit();
  Kill();
}

void TestGame::Kill() {
  if (!engine_) return;
  // These do not stop the function, so the engine is still taken down after a failure.
  EXPECT_THAT(engine_->faults, testing::IsEmpty());
  EXPECT_THAT(engine_->resources.Missing(), testing::IsEmpty());
  // The driver refers to the engine, so it goes first.
  driver_.reset();
  engine_.reset();
}

void TestGame::Relaunch(double secondsAway) {
  Quit();
  // The clock moves only after the quit, so a save made on quitting is dated before the time away.
  host.clock->Advance(secondsAway);
  Launch();
}

void TestGame::SwitchDevice(const std::string& name) {
  Quit();
  // The exchange yields the old name, so the files are kept under the device being left. From
  // "first" to "second", they go under "first"; a device not seen before starts with no files.
  filesOfOtherDevices_[std::exchange(device_, name)] = storage->files;
  storage->files = filesOfOtherDevices_[name];
}

void TestGame::Do(const std::string& script) {
  for (const std::string& line : Split(script, '\n')) {
    if (!Driver::IsCommand(line)) continue;
    const Driver::Answer answer = driver_->Execute(line);
    if (!answer.ok) throw std::runtime_error(Format("{}: {}", Trim(line), answer.text));
  }
}

std::string TestGame::Answer(const std::string& command) {
  const Driver::Answer answer = driver_->Execute(command);
  if (!answer.ok) throw std::runtime_error(Format("{}: {}", command, answer.text));
  return answer.text;
}

std::vector<std::string> TestGame::Overflowing() {
  std::vector<std::string> paths;
  for (const Seen<Label>& seen : finger().Labels()) {
    if (seen.widget->Overflows()) paths.push_back(seen.path + ": " + seen.widget->PlainText());
  }
  return paths;
}

}  // namespace rv
