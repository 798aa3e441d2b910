/*
 * Stands in for a phone that outlives the game running on it. Launch builds a new engine on the
 * same host, so storage, clock and random source carry over from one run to the next, while Kill
 * throws the engine away. Restart and Crash go through both and demand that the save brings the
 * game back. Any broken demand, logged fault or failed start is thrown as an exception.
 */
#include "stress/Device.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/Factory.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "driver/Headless.h"
#include "fleet/FleetTrain.h"
#include "fleet/InventoryManager.h"
#include "persistence/SaveSystem.h"
#include "platform/base/Strings.h"
#include "platform/drawing/ImageSurface.h"
#include "scenes/Game.h"
#include "services/OnlineServicesScript.h"

namespace rv {
namespace {

constexpr const char* kPlayer = "Ada";

/// What the player owns, and time away cannot change.
std::string Possessions() {
  // The text is both compared and printed in the error. A car with a count of 25 and the product
  // Coal adds " 25/coal", and three factories with only the first unlocked add "+--".
  std::string text = Format(
      "{} offices, {} stations, {} items, {} shareholders, cars", gamemanager::BoughtOfficesCount,
      std::ranges::count(gamemanager::stationList, true, &Station::StationBought),
      InventoryManager::inventoryRewardItemList.size(), gamemanager::activeShareholders);
  for (const Ref<store>& car : gamemanager::storeList) {
    text += Format(" {}/{}", car->storeCount, ToLower(car->FinalProductName));
  }
  text += ", factories ";
  for (const Ref<Factory>& factory : gamemanager::factoryList) {
    text += factory->factoryUnlocked ? '+' : '-';
  }
  text += ", fleet ";
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) {
    text += train->trainLocked ? '-' : '+';
  }
  return text;
}

}  // namespace

void Demand(bool holds, const std::string& problem) {
  if (!holds) throw std::runtime_error(problem);
}

std::string StoredSaveText(const std::string& name) {
  return ReadWholeFile(Format("{}/{}.json", SAVES_FOLDER, name)).value();
}

Device::Device(std::uint64_t seed)
    : host(HeadlessHost(seed)),
      folder_(std::filesystem::temp_directory_path() / "railvault-stress-XXXXXX") {
  // mkdtemp replaces the six X in place, so folder_ holds the real name from here on and devices
  // do not share a folder.
  Demand(mkdtemp(folder_.data()), "cannot make " + folder_);
  // The host and the device now share one storage, which lets SaveFile and PutSaveFile work while
  // no engine exists.
  host.storage = storage;
}

Device::~Device() {
  // The engine goes before the folder it may still use. The error code keeps a failed removal from
  // throwing out of the destructor.
  engine_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void Device::Launch() {
  host.surface = std::make_shared<ImageSurface>();
  host.services = std::make_shared<LocalGameServices>(ServicesFile(), kPlayer, "first");
  host.videos = std::make_shared<LocalVideos>();
  engine_ = std::make_unique<Engine>(host);
  InstallGame(*engine_);
  // The replacement has to be in place before the scene is requested and loaded by the Advance
  // below.
  if (gameData) {
    engine_->resources.ReplaceText("GameData/" + Settings::Text("gameDataFile"), gameData);
  }
  engine_->RequestScene("Railvault");
  engine_->Advance(0);
}

void Device::Quit() {
  engine_->Quit();
  Kill();
}

// Faults are checked while the engine still exists, as they vanish with it.
void Device::Kill() {
  if (!engine_->faults.empty()) throw std::runtime_error("fault: " + engine_->faults.front());
  // An error that escapes the load ends the start rather than being logged as a fault.
  if (!engine_->Failure().empty()) throw std::runtime_error("no start: " + engine_->Failure());
  engine_.reset();
}

// Ownership and balance are noted before quitting. Time away may earn money, so the balance may
// grow but not shrink; one above kMostMoney need only come back as kMostMoney.
void Device::Restart(double secondsAway) {
  const std::string owned = Possessions();
  const double balance = gamemanager::currentBalance;
  engine_->Quit();
  Demand(SaveFile().has_value(), "quitting left no save");
  Crash(secondsAway);
  Demand(Possessions() == owned, Format("a restart made {} of {}", Possessions(), owned));
  Demand(gamemanager::currentBalance >= std::min(balance, gamemanager::kMostMoney),
         Format("a restart left {} of a balance of {}", gamemanager::currentBalance, balance));
}

void Device::Crash(double secondsAway) {
  Kill();
  host.clock->Advance(secondsAway);
  // Looked up before Launch, so that a save written by the new run cannot count. Without a save,
  // the game must not claim to have loaded one.
  const bool saved = SaveFile().has_value();
  Launch();
  Demand(SaveManager::SavedDataHasLoaded == saved, "the game refused its own save");
}

std::optional<std::string> Device::SaveFile() const {
  return storage->Read(SaveSystem::JsonfileName);
}

void Device::PutSaveFile(const std::string& bytes) {
  storage->files[SaveSystem::JsonfileName] = bytes;
}

// Acts as a second device of the same player, sharing the services file. Where versions conflict,
// the base is kept.
void Device::PutInCloud(const std::string& bytes) {
  LocalGameServices other(ServicesFile(), kPlayer, "second");
  bool stored = false;
  const auto keepBase = [](const SavedGameVersion& base, const auto&) { return base.handle; };
  other.Authenticate([](ServiceStatus) {});
  other.Open(OnlineServicesScript::m_saveName, keepBase, [&](ServiceStatus, const SavedGame& game) {
    other.Commit(game, bytes,
                 [&](ServiceStatus status) { stored = status == ServiceStatus::Success; });
  });
  // One round each for signing in, opening and committing, as the commit is only asked for once
  // the opening has answered. The callbacks refer to local variables, so they have to run before
  // this method returns.
  for (int request = 0; request < 3; ++request) other.Advance(10);
  Demand(stored, "the cloud copy could not be put in place");
}

}  // namespace rv
