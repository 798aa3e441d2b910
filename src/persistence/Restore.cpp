// The loaded copy, the order of the restore, the hub's figures and the journey.

#include <algorithm>

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "persistence/LoadPlayerDataPrefs.h"
#include "persistence/SaveSystem.h"
#include "persistence/SnapshotText.h"
#include "platform/base/Log.h"
#include "platform/widgets/Controls.h"
#include "services/DailyRewards.h"
#include "services/OnlineServicesScript.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// Degrees.
constexpr double kRestingNeedle = 39.208;

// Needs at least one entry in StationNames, as front() on an empty list is undefined. The
// selection is set before ReachedStation is told of it.
void SelectFirstCity(CalculationScript& journey) {
  journey.SelectedStation = journey.StationNames.front();
  journey.ReachedStation(journey.SelectedStation);
}

// A saved city that is still in StationNames is simply selected. A name that is missing from the
// list, the empty one of a blank snapshot for instance, falls back to the first city and also goes
// through ReachedStation.
void RestoreDestination(CalculationScript& journey, const std::string& city) {
  if (std::ranges::count(journey.StationNames, city) > 0) {
    journey.SelectedStation = city;
    return Log::Info("Got in default");
  }
  SelectFirstCity(journey);
  Log::Error("Got in Station: {}Station names count is : {}", journey.CurrentStation,
             journey.StationNames.size());
}

// The order matters: the slider sets the notch, and the notch the speed factor.
void RestoreJourney(CalculationScript& journey, const SaveManager& saved) {
  journey.TrainIsOnStation = saved.TrainIsOnStation;
  journey.SetSelectedStationBonus(saved.SelectedStationBonus);
  journey.SetSelectedStationTrainDistance(saved.SelectedStationTrainDistance);
  journey.SetEnergy(saved.Energy);
  journey.EnergyPoolStorage = saved.EnergyPoolStorage;
  journey.DecreasingRate = saved.DecreasingRate;
  journey.EnergyMultiplier->SetValue(saved.EnergyMultiplierValue);
  journey.TimeRemaining = saved.TimeRemaining;
  journey.SetMulti(saved.Multi);
  // Has to come before RestoreDestination, whose fallback prints CurrentStation.
  journey.CurrentStation = saved.CurrentStation;
  gamemanager::StationSellerMultiplier = saved.StationSellerMultiplier;
  RestoreDestination(journey, saved.SelectedStation);
  // The values from here on follow the destination, so the saved ones replace anything that
  // ReachedStation may have changed in the fallback.
  journey.SetTrainSpeedMultiplier(saved.TrainSpeedMultiplier);
  journey.TrainSpeedDecreasingRate = saved.TrainSpeedDecreasingRate;
  journey.SetTrainTimeRemaining(saved.TrainTimeRemaining);
  journey.finalTotalDistance = saved.FinalTotalDistance;
  journey.trainTotalDistance = saved.TrainTotalDistance;
  journey.tempTotalDistance = saved.TempTotalDistance;
  journey.SetContractRefreshTime(saved.ContractRefreshTime);
  journey.EnergySpent = saved.EnergySpent;
}

/// Whatever is not set here starts at 0.
void BeginFirstJourney(CalculationScript& journey) {
  Log::Info("Encrypted data not found: Loading default data");
  journey.TrainIsOnStation = true;
  journey.EnergyMultiplier->SetValue(CalculationScript::kLowestThrottle);
  // Derived from the slider's value, so the slider has to be set first.
  journey.SetMulti(journey.SetMultiplier(journey.EnergyMultiplier->Value()));
  journey.SetContractRefreshTime(0);
  journey.CurrentStation = "Madrid";
  gamemanager::StationSellerMultiplier = 1;
  SelectFirstCity(journey);
  journey.SetTrainSpeedMultiplier(1);
  Log::Info("FIRST TIME: {}", journey.SelectedStation);
}

// The new-game branch of LoadGamemanagerDataEncrypted. The journey of a new game is set up
// separately, by BeginFirstJourney.
void BeginFirstEconomy() {
  Log::Info("GM - Encrypted data not found");
  gamemanager::CustomLoad(gamemanager::startingBalance);
  Log::Info("Have started a new GAME!");
  gamemanager::activeShareholders = 0;
  gamemanager::StoreSlotAllocated = "Rorovavoviv Avuvi";
  gamemanager::FleetTrainSlotAllocated = 0;
  gamemanager::CompanyValue = 0;
}

}  // namespace

void SaveManager::LoadEncryptedData() {
  SetLoadedData(SaveSystem::LoadGameJson());
  if (!LoadedData) Log::Info("Error loading encrypted data");
}

// A null snapshot clears LoadedData but leaves SavedDataHasLoaded alone: once raised, the flag is
// not lowered here.
void SaveManager::SetLoadedData(std::shared_ptr<const SaveManager> snapshot) {
  LoadedData = std::move(snapshot);
  if (LoadedData) SavedDataHasLoaded = true;
}

// Most section loaders start with this and return on null, which leaves the live objects as they
// were set up. The loaders for the economy and the journey test LoadedData themselves, because
// they have a new game to begin instead.
const SaveManager* SaveManager::Section() {
  if (!LoadedData) Log::Info("Encrypted data not found");
  return LoadedData.get();
}

void LoadPlayerDataPrefs::LoadSavedGame() {
  // Both daily lists are filled before DailyRewardsObj->Initialize, so that it starts from the
  // restored days. Without a snapshot they keep their contents, and Initialize runs all the same.
  SaveManager::LoadDailyRewardsAvailableListEncrypted();
  SaveManager::LoadDailyRewardsClaimedListEncrypted();
  gamemanager::DailyRewardsObj->Initialize();
  SaveManager::LoadGamemanagerDataEncrypted();
  // Worked out once, so that the cars and the factories are paid for the same stretch of time.
  const float idleTime = GetIdleTime();
  // The cars' idle profit reads the bonus table.
  SaveManager::LoadFleetManagerEncrypted();
  SaveManager::LoadStoreDataEncrypted(idleTime);
  SaveManager::LoadFactoriesEncrypted(idleTime);
  SaveManager::LoadCEOProgressEncrypted();
  SaveManager::LoadFleetDirectorProgressEncrypted();
  SaveManager::LoadFactoryUpgradesEncrypted();
  SaveManager::LoadAvailableAcceptedContractsEncrypted();
  SaveManager::LoadOfficesEncrypted();
  SaveManager::LoadStationsEncrypted();
  SaveManager::LoadTimedRewardsEncrypted();
  SaveManager::LoadFleetTrainEncrypted();
  SaveManager::LoadInventoryEncrypted();
  SaveManager::LoadTutorialEncrypted();
  SaveManager::LoadCharacterEquippedSlotsEncrypted();
}

// A snapshot taken an hour ago gives 3600. If the clock now stands ten minutes before the saved
// instant, the difference is -600 and is raised to 0, so no timer is ever lengthened by it.
float LoadPlayerDataPrefs::GetIdleTime() {
  const SaveManager* saved = SaveManager::GetLoadedData();
  return saved ? std::max(GetFocusIdleTime(saved->SavedDateTime), 0.0f) : 0;
}

float LoadPlayerDataPrefs::GetFocusIdleTime(const std::string& time) {
  const auto then = ParseSavedDate(time);
  // An instant ahead of the clock gives a negative number here; GetIdleTime does the clamping for
  // its own callers. The float holds whole seconds exactly up to 16,777,216, about 194 days, and
  // is rounded beyond that.
  return then ? static_cast<float>(Clock::Now().SecondsSince(*then)) : 0;
}

void SaveManager::LoadGamemanagerDataEncrypted() {
  if (!LoadedData) return BeginFirstEconomy();
  const SaveManager& saved = *LoadedData;
  gamemanager::SetUpgradeClick(saved.UpgradeClick);
  gamemanager::SetRewardStocks(saved.RewardStocks);
  gamemanager::activeShareholders = saved.ActiveShareholders;
  gamemanager::StoreSlotAllocated = saved.StoreSlotAllocated;
  gamemanager::FleetTrainSlotAllocated = saved.FleetTrainSlotAllocated;
  gamemanager::CompanyValue = saved.CompanyValue;
  gamemanager::BoughtOfficesCount = saved.BoughtOfficesCount;
  // An older file may hold a rounding crumb below 0, which would be shown as a debt.
  gamemanager::currentBalance = std::max(0.0, saved.CurrentBalance);
  gamemanager::lifeTimeEarnings = saved.LifeTimeEarnings;
  // Follows the balance and the earnings, so that a handler reading them finds the restored
  // figures. The log line below prints the balance as it stands in the snapshot, which can differ
  // from the live one: a saved -0.001 is logged as such while the game holds 0.
  gamemanager::TriggerUpdateBalanceEvent();
  Log::Info(
      "SM - Gamemanger data loaded: upgradeClick:{0}, RewardStocks:{1}, ActiveShareHolders:{2}, "
      "StoreSlotAllocated:{3}, FleetTrainSlotAllocated:{4}, BoughtOfficeCount:{5}, "
      "CurrentBalance:{6}, LifeTimeEarnings:{7}",
      gamemanager::UpgradeClick(), gamemanager::RewardStocks(), saved.ActiveShareholders,
      saved.StoreSlotAllocated, saved.FleetTrainSlotAllocated, saved.BoughtOfficesCount,
      saved.CurrentBalance, saved.LifeTimeEarnings);
}

// Either branch leaves a complete journey behind, and the steps after them are shared.
void SaveManager::LoadGameDataEncrypted() {
  CalculationScript& journey = *gamemanager::Calculations;
  if (LoadedData) {
    gamemanager::onlineServicesScriptObj->hasSignedIn = LoadedData->HasSignedIn;
    CopyEntries(LoadedData->CraftingPool, gamemanager::craftingPool);
    RestoreJourney(journey, *LoadedData);
  } else {
    BeginFirstJourney(journey);
  }
  // In a new game this is 0, so the three reductions below take nothing off. They work on the
  // energy and timers just restored and therefore cannot move above the branch.
  const float idleTime = LoadPlayerDataPrefs::GetIdleTime();
  journey.ReduceIdleEnergySpend(idleTime);
  journey.ReduceIdleTrainTime(idleTime);
  journey.ReduceIdleContractTime(idleTime);
  gamemanager::uiManagerObj->CalculationScript_OnTrainStopped();
  // Only a standing train has its needle put to rest; for a moving one it is left alone here.
  if (journey.TrainIsOnStation) journey.mainGaugeNeedle->rotation = kRestingNeedle;
  // Stays last, so that no save can capture a journey that is only half restored.
  SaveSystem::RestoreCompleted();
}

}  // namespace rv
