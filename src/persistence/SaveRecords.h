#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The repeated parts of a snapshot. Members are named and ordered as in the save file, which holds
// enumerations by name and maps as JSON texts of their own; see SnapshotMembers.h.
namespace rv {

enum class CharacterRankLevel;
enum class RewardItemLevel;
enum class RewardItemLocation;
enum class RewardItemType;
enum class RewardKind;
enum class SkillType;
enum class TicketType;
enum class TutorialPosition;

/// A map's entries, in the map's own order.
template <class Key, class Value>
using SavedMap = std::vector<std::pair<Key, Value>>;

template <class Key, class Value>
SavedMap<Key, Value> EntriesOf(const auto& map) {
  return SavedMap<Key, Value>(map.begin(), map.end());
}

void CopyEntries(const auto& saved, auto& map) {
  for (const auto& [key, value] : saved) map[key] = value;
}

/// The last of the records whose `key` has that value, or null.
template <class Record, class Key>
const Record* LastWith(const std::vector<Record>& records, Key Record::*key, const Key& value) {
  const Record* found = nullptr;
  for (const Record& record : records) {
    if (record.*key == value) found = &record;
  }
  return found;
}

struct SaveSystemStore {
  std::string StoreName;
  int StoreCount = 0;
  float CurrentMultiplier = 0;
  /// Seconds already run of the cycle, whose length is StoreTimer.
  float LastCurrentStoreTimer = 0;
  float StoreTimer = 0;
  float _profitSliderPerc = 0;
  int CurrentUpgradeLevel = 0;
  double UpgradeCost = 0;
  /// Never read back.
  std::string CraftingPoolAmount;
  std::string FinalProductName;
  bool CarHasModified = false;
  bool ProcessorStopped = false;
  std::string BuyButtonNormalImageName;
  bool StartTimer = false;
  bool ManagerUnlocked = false;
  bool StoreUnlocked = false;
  float CurrentUpgradeMultiplier = 0;
  float CurrentManagerLevel = 0;
  float EnergyConsumption = 0;
};

struct SaveSystemFactory {
  std::string FactoryName;
  std::string FinalProductName;
  int FactoryCount = 0;
  bool StartTimer = false;
  float CurrentMultiplier = 0;
  float LastCurrentFactoryTimer = 0;
  float FactoryTimer = 0;
  float _profitSliderPerc = 0;
  bool ProcessorStopped = false;
  bool FactoryPaused = false;
  float CurrentUpgradeMultiplier = 0;
  float ProductOneAmount = 0;
  float ProductTwoAmount = 0;
  bool FactoryUnlocked = false;
};

struct SaveManagerFactoryUpgrade {
  std::string FactoryName;
  float UpgradeFillerCost = 0;
  double UpgradeFactoryCost = 0;
  int FactoryLevel = 0;
  int FillerLevel = 0;
};

struct SaveManagerOffice {
  std::string OfficeName;
  bool OfficeBought = false;
};

struct SaveManagerStation {
  std::string StationName;
  bool StationBought = false;
};

/// A card, an item or the placeholder of an empty slot. A card has no location, and a placeholder
/// little else.
struct SaveManagerRewardItem {
  int RewardItemID = 0;
  std::optional<std::string> RewardItemName;
  std::optional<RewardItemLevel> ItemLevel;
  std::optional<std::string> RewardBonusName;
  double RewardBonusValue = 0;
  std::optional<RewardItemType> ItemType;
  std::optional<RewardItemLocation> ItemLocation;
  bool ItemCollected = false;
  std::optional<SavedMap<SkillType, double>> ItemSkills;
  bool CardIsOpened = false;
};

struct SaveManagerRewardChest {
  int ChestID = 0;
  int ChestTier = 0;
  bool RewardCollected = false;
  bool ChestOpened = false;
  int RewardsCollectedCount = 0;
  int RewardsCount = 0;
  std::vector<SaveManagerRewardItem> RewardsList;
};

struct SaveManagerFleetTrain {
  int TrainID = 0;
  bool TrainLocked = false;
  int TrainRewardsCount = 0;
  int ChestCollected = 0;
  bool ChestSpawned = false;
  bool RewardTimerHasBeenStarted = false;
  /// Seconds left of the trip.
  float TrainRewardTime = 0;
  bool RewardIsReady = false;
  TicketType CurrentTicketType{};
  std::vector<SaveManagerRewardChest> RewardChestList;
};

/// One of the timed rewards on offer.
struct SaveManagerReward {
  std::string unit;
  double reward = 0;
  RewardKind R_type{};
  std::string materialName;
  std::string spriteName;
};

struct SaveManagerContractReward {
  double MoneyReward = 0;
  double EnergyReward = 0;
};

struct SaveManagerContractProduct {
  std::string MaterialName;
  double MaterialQuantity = 0;
};

struct SaveManagerContracts {
  int ContractID = 0;
  std::string DestinationStation;
  bool ContractAccepted = false;
  int TierLevel = 0;
  /// The picture's name.
  std::string contractAvatar;
  std::string contractStory;
  bool IsCancelledOrAborted = false;
  std::vector<SaveManagerContractReward> RewardList;
  std::vector<SaveManagerContractProduct> ProductList;
};

struct SaveManagerCEOManager {
  float MeetingTimeRemaining = 0;
  float BaseMeetingTime = 0;
  bool MeetingHasStarted = false;
  float ReturnTimeRemaining = 0;
  bool IsReturning = false;
  bool HasReturned = false;
  bool MeetingHasFinished = false;
  bool ComparisonHasStarted = false;
  bool ComparisonHasEnded = false;
  float CeoLevelProgress = 0;
  float CeoLevel = 0;
  double CeoIncomeBonus = 0;
  int NumOfClients = 0;
};

struct SaveManagerFleetDirector {
  float FMLevelProgress = 0;
  float FMLevel = 0;
};

struct SaveManagerCharacter {
  int CharacterId = 0;
  CharacterRankLevel CharacterRank{};
  SavedMap<std::string, double> CharacterBonusList;
  SavedMap<SkillType, double> CharacterSkillsList;
  SavedMap<RewardItemType, bool> IsEquippedItemSlotFull;
  std::vector<bool> IsEquippedAccessoriesSlotFull;
  /// "CharacterEquippedItemListString" in the file.
  SavedMap<RewardItemType, SaveManagerRewardItem> CharacterEquippedItemList;
  std::vector<SaveManagerRewardItem> CharacterEquippedAccessoriesList;
};

}  // namespace rv
