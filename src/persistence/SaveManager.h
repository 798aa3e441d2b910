#pragma once

#include <memory>

#include "core/Declarations.h"
#include "persistence/SaveRecords.h"
#include "platform/scene/PerScene.h"
#include "platform/time/Clock.h"

namespace rv {

/// A snapshot of the whole progress, and the steps that set the live game back to one.
class SaveManager {
 public:
  struct Blank {};

  /// Takes a snapshot of the live game.
  SaveManager();
  explicit SaveManager(Blank) {}

  /// Not in the file; a decoded snapshot has it from SavedDateTime, or year 1 when that is no date.
  DateTime SavedTimeStamp;

  bool HasSignedIn = false;
  float Energy = 0;
  float EnergyPoolStorage = 0;
  float EnergyMultiplierValue = 0;
  float DecreasingRate = 0;
  float TimeRemaining = 0;
  float Multi = 0;
  float TrainSpeedDecreasingRate = 0;
  int TrainSpeedMultiplier = 0;
  std::string SelectedStation;
  float TrainTimeRemaining = 0;
  float ContractRefreshTime = 0;
  bool TrainIsOnStation = false;
  float SelectedStationBonus = 0;
  float SelectedStationTrainDistance = 0;
  float FinalTotalDistance = 0;
  float TrainTotalDistance = 0;
  float TempTotalDistance = 0;
  std::string CurrentStation;
  float EnergySpent = 0;
  /// Always empty.
  std::vector<std::string> ticketKeys;
  std::vector<SaveSystemStore> StoreList;
  std::vector<SaveSystemFactory> FactoryList;
  std::vector<SaveManagerFactoryUpgrade> FactoryUpgrades;
  std::vector<SaveManagerOffice> OfficeList;
  std::vector<SaveManagerStation> StationList;
  SavedMap<std::string, double> CraftingPool;
  /// DateTime::ToBinary, in decimal.
  std::string SavedDateTime;
  double CurrentBalance = 0;
  double LifeTimeEarnings = 0;
  double ActiveShareholders = 0;
  double TotalShareholders = 0;
  int BoughtStationCount = 0;
  int BoughtOfficesCount = 0;
  std::string StoreSlotAllocated;
  float StationSellerMultiplier = 0;
  float UpgradeClick = 0;
  double RewardStocks = 0;
  int FleetTrainSlotAllocated = 0;
  double CompanyValue = 0;
  bool TutorialHasEnded = false;
  TutorialPosition CurrentTutorialPosition{};
  bool PhaseHasEnded = false;
  int TutorialPhaseIndex = 0;
  int TutorialMessageIndex = 0;
  SavedMap<std::string, int> TicketPool;
  SavedMap<std::string, double> FleetRewardCardBonusNameList;
  std::vector<SaveManagerRewardItem> InventoryRewardItemList;
  std::vector<SaveManagerFleetTrain> FleetTrainsList;
  std::vector<SaveManagerReward> TimedRewardsObjRewards;
  std::vector<int> availableRewardList;
  std::vector<int> claimedRewardList;
  std::vector<SaveManagerContracts> AvailableContractsList;
  SaveManagerCEOManager CeoManager;
  SaveManagerFleetDirector FleetDirector;
  std::vector<SaveManagerCharacter> CharacterList;

  // The loaded copy: the snapshot that this game started from, or null in a new game.

  static inline auto& LoadedData = PerScene<std::shared_ptr<const SaveManager>>();
  static inline auto& SavedDataHasLoaded = PerScene<bool>(false);

  /// Reads the save file into the loaded copy.
  static void LoadEncryptedData();
  static const SaveManager* GetLoadedData() { return LoadedData.get(); }
  static void SetLoadedData(std::shared_ptr<const SaveManager> snapshot);

  /// The last step of the restore: the sign-in flag, the stocks and the journey, or a new game's.
  /// Nothing is saved before it has run.
  static void LoadGameDataEncrypted();

  // The sections, in the order in which LoadPlayerDataPrefs::LoadSavedGame restores them.

  static void LoadDailyRewardsAvailableListEncrypted();
  static void LoadDailyRewardsClaimedListEncrypted();
  static void LoadGamemanagerDataEncrypted();
  static void LoadFleetManagerEncrypted();
  static void LoadStoreDataEncrypted(float IdleTime);
  static void LoadFactoriesEncrypted(float IdleTime);
  static void LoadCEOProgressEncrypted();
  static void LoadFleetDirectorProgressEncrypted();
  static void LoadFactoryUpgradesEncrypted();
  static void LoadAvailableAcceptedContractsEncrypted();
  static void LoadOfficesEncrypted();
  static void LoadStationsEncrypted();
  static void LoadTimedRewardsEncrypted();
  static void LoadFleetTrainEncrypted();
  static void LoadInventoryEncrypted();
  static void LoadTutorialEncrypted();
  static void LoadCharacterEquippedSlotsEncrypted();

  /// Makes the chests that the record holds. Any that were still to be made, and any such cards,
  /// are made when the player next asks for them.
  static void LoadFleetChestsEncrypted(FleetTrain& train, const SaveManagerFleetTrain& saved);
  /// Nothing is rolled or credited.
  static void LoadChestCardsEncrypted(RewardChest& chest, const SaveManagerRewardChest& saved);
  static void SaveFleetTrainRewardsChestCardsEncrypted(const RewardChest& chest,
                                                       SaveManagerRewardChest& record);
  /// Sets the cars' rates back to the loaded copy's and pays the time away. The game does not use
  /// it.
  static void CalculateStoreFocus(float IdleTime);

 private:
  /// The loaded copy; without one it logs that and gives null.
  static const SaveManager* Section();
};

}  // namespace rv
