// Speed and memory of a late game. Frames go to a surface that draws nothing, so what is measured
// is the game's own work: update, layout, rasterising and building the batches.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "core/gamemanager.h"
#include "driver/Finger.h"
#include "driver/Headless.h"
#include "journey/CalculationScript.h"
#include "persistence/SaveGameData.h"
#include "persistence/SaveSystem.h"
#include "scenes/Game.h"
#include "services/OnlineServicesScript.h"

namespace rv {
namespace {

// At this step the 3600 iterations that AddAll gives to Frames cover one minute of play.
constexpr double kFrame = 1.0 / 60;

/// Each screen with the taps that lead to it.
const std::vector<std::pair<std::string, std::vector<std::string>>> kScreens{
    {"Main", {}},
    {"Managers", {"ManagersButton"}},
    {"Upgrades", {"UpgradesButton"}},
    {"Cars", {"CarsButton"}},
    {"Ceo", {"CeoButton"}},
    {"Bonus", {"BonusButton"}},
    {"Stocks", {"StockButton"}},
    {"Factories", {"FactoriesButton"}},
    {"Contracts", {"ContractsButton"}},
    {"Fleet", {"FleetButton"}},
    {"Inventory", {"FleetButton", "InventoryButton"}},
    {"Company", {"CompanyButton"}},
    {"Options", {"MenuButton"}},
};

// The clock is a steady one, so a change of the system time during the work cannot distort a
// result.
template <class Work>
double SecondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The save is encrypted with this host's own settings, the same ones the engine gets. A file that
// cannot be read or written throws, so that no benchmark times a new game in place of the late
// one.
Host LateHost() {
  Host host = HeadlessHost();
  const std::string bytes = EncryptedSave(host, ReadWholeFile(LATE_SAVE).value());
  if (!host.storage->Write(SaveSystem::JsonfileName, bytes)) throw std::runtime_error("no save");
  return host;
}

struct LateGame {
  /// Stops at the first frame of the title.
  LateGame() {
    InstallGame(engine);
    Frame(0);
  }

  void Frame(double seconds = kFrame) {
    engine.Advance(seconds);
    engine.Draw();
  }

  void Load() {
    engine.RequestScene("Railvault");
    Frame();
  }

  /// Under way for days, with nothing laid over the main view.
  void Travel() {
    Load();
    gamemanager::onlineServicesScriptObj->hasSignedIn = true;
    // Four days are 345,600 seconds, well over the 25 hours that Hours plays through.
    gamemanager::Calculations->SetTrainTimeRemaining(4 * 86400);
    finger.Wait(5);
    Frame();
  }

  // The engine must stay above the finger, which keeps a reference to it: members are built in
  // this order and destroyed in reverse.
  Engine engine{LateHost()};
  Finger finger{engine};
};

void LaunchToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    // Declared outside the timed work, so tearing the game down is not counted. LateHost runs
    // inside the constructor, so reading and encrypting the save is.
    std::optional<LateGame> game;
    state.SetIterationTime(SecondsOf([&] { game.emplace(); }));
  }
}

void LoadGameScene(benchmark::State& state) {
  for (auto _ : state) {
    LateGame game;
    state.SetIterationTime(SecondsOf([&] { game.Load(); }));
  }
}

/// The time is that of the slowest frame from the tap until the screen has faded in.
void FirstOpening(benchmark::State& state, const std::vector<std::string>& taps) {
  for (auto _ : state) {
    LateGame game;
    game.Travel();
    double slowest = 0;
    for (const std::string& target : taps) {
      // Assigned rather than compared, so each tap starts afresh: for Inventory the result covers
      // the step from the fleet screen, not the opening of the fleet. This first sample holds the
      // two updates of a press and a release and one drawing; the 30 frames after it make half a
      // second.
      slowest = SecondsOf([&] {
        game.finger.Tap(target);
        game.engine.Draw();
      });
      for (int i = 0; i < 30; ++i) slowest = std::max(slowest, SecondsOf([&] { game.Frame(); }));
    }
    state.SetIterationTime(slowest);
  }
}

void Frames(benchmark::State& state, const std::vector<std::string>& taps) {
  LateGame game;
  game.Travel();
  for (const std::string& target : taps) game.finger.Tap(target);
  std::vector<double> times;
  int drawCalls = 0;
  for (auto _ : state) {
    state.SetIterationTime(times.emplace_back(SecondsOf([&] { game.Frame(); })));
    drawCalls = std::max(drawCalls, game.engine.DrawCalls());
  }
  std::ranges::sort(times);
  // With 3600 sorted times these are entries 1800 and 3564.
  state.counters["median_ms"] = 1000 * times[times.size() / 2];
  state.counters["p99_ms"] = 1000 * times[times.size() * 99 / 100];
  state.counters["draw_calls"] = drawCalls;
}

void CaptureAndEncrypt(benchmark::State& state) {
  LateGame game;
  game.Travel();
  for (auto _ : state) {
    // Six untimed frames move the game on between two saves.
    game.finger.Wait(0.1);
    state.SetIterationTime(SecondsOf([] { SaveGameData::Save(); }));
  }
}

/// Runs the argument's hours without drawing, after a first hour to settle in.
void Hours(benchmark::State& state) {
  LateGame game;
  game.Travel();
  game.finger.Wait(3600);
  const double seconds = 3600.0 * static_cast<double>(state.range());
  const auto heap = [] { return static_cast<double>(mallinfo2().uordblks); };
  const double heapBefore = heap();
  const int objectsBefore = Scene::Current().ObjectCount();
  for (auto _ : state) {
    // For 24 hours this is 5,184,000 updates of 1/60 second. If they take 20 seconds,
    // times_real_time is 86,400 / 20 = 4320.
    const double taken = SecondsOf([&] { game.finger.Wait(seconds); });
    state.SetIterationTime(taken);
    state.counters["times_real_time"] = seconds / taken;
  }
  state.counters["objects_gained"] = Scene::Current().ObjectCount() - objectsBefore;
  state.counters["heap_bytes_gained"] = heap() - heapBefore;
}

// Manual time makes the library report what SetIterationTime was given, so the set-up inside the
// loops stays out of the result. The arguments are taken by value, so a benchmark keeps its own
// copy of the taps. The returned pointer lets a caller add more, as AddAll does with Arg for
// Hours.
template <class... Arguments>
auto* Add(const std::string& name, int iterations, Arguments... arguments) {
  return benchmark::RegisterBenchmark(name.c_str(), arguments...)
      ->Iterations(iterations)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

void AddAll() {
  Add("LaunchToFirstFrame", 5, LaunchToFirstFrame);
  Add("LoadGameScene", 5, LoadGameScene);
  Add("CaptureAndEncrypt", 200, CaptureAndEncrypt);
  for (const auto& [name, taps] : kScreens) Add("Frames/" + name, 3600, Frames, taps);
  for (const auto& [name, taps] : kScreens) {
    // Main is shown without a tap and has no opening to time, so 13 screens give 13 Frames and 12
    // FirstOpening benchmarks.
    if (!taps.empty()) Add("FirstOpening/" + name, 3, FirstOpening, taps);
  }
  Add("Hours", 1, Hours)->Arg(24);
}

}  // namespace
}  // namespace rv

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  rv::AddAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
