// What a snapshot must satisfy beyond its form. The game data is not loaded yet when a file is
// checked, so only the game's fixed tables are consulted.

#include "persistence/SnapshotCheck.h"

#include "core/gamemanager.h"
#include "fleet/BonusTable.h"
#include "fleet/InventoryManager.h"
#include "journey/Contracts.h"
#include "persistence/SavedStaff.h"
#include "platform/base/Strings.h"
#include "services/DailyRewards.h"
#include "ui/TutorialManager.h"

namespace rv {
namespace {

/// Far beyond any game, yet leaves room to count on without overflow.
constexpr int kMostCount = 1'000'000'000;
/// For levels that are squared, or counted through.
constexpr int kMostRank = 40'000;
/// Seconds; the longest route takes four days.
constexpr float kLongestTrip = 365 * 86400;

// The checks run after the whole text has been read, so the reader's trail of member names is not
// put in front of this message. The text given here has to name the member itself.
void Require(bool holds, std::string_view problem) {
  if (!holds) throw SaveError(std::string(problem));
}

/// For the amounts that the game never takes below 0, and that below it would work against the
/// player: a price that pays out, a stock that costs money when it is sold, a cycle held back.
void NotNegative(std::string_view what, double value) {
  // Exactly 0 passes. ReadSnapshot refuses numbers that are not finite before it runs the checks,
  // so the comparison meets no NaN there.
  if (value < 0) throw SaveError(Format("{}: {} is below 0", what, value));
}

/// The keys of a parsed map are distinct, so the same number of known ones is the same set.
void CheckKeys(std::string_view what, const auto& saved, const auto& table) {
  // For a table of the keys a and b, a save with only a fails on the size, and one with a and x
  // fails on the lookup. Keys are compared as they stand, without the change to lower case that
  // CheckGood makes.
  const auto known = [&table](const auto& entry) { return table.contains(entry.first); };
  if (saved.size() == table.size() && std::ranges::all_of(saved, known)) return;
  throw SaveError(Format("{}: a key is unknown or missing", what));
}

// A count of 0 is valid, while the upgrade level starts at 1. The upper bound is the one for plain
// counts, not the lower one for ranks.
void CheckCar(const SaveSystemStore& car) {
  CheckGood(car.FinalProductName);
  Within("StoreCount", car.StoreCount, 0, kMostCount);
  Within("CurrentUpgradeLevel", car.CurrentUpgradeLevel, 1, kMostCount);
  // The length of the cycle has to be strictly above 0, unlike the elapsed or remaining time in
  // the next check, which may be 0.
  Require(car.StoreTimer > 0, "StoreTimer: a cycle takes no time");
  NotNegative("LastCurrentStoreTimer", car.LastCurrentStoreTimer);
  NotNegative("CurrentMultiplier", car.CurrentMultiplier);
  NotNegative("_profitSliderPerc", car._profitSliderPerc);
  NotNegative("UpgradeCost", car.UpgradeCost);
  NotNegative("CurrentUpgradeMultiplier", car.CurrentUpgradeMultiplier);
  NotNegative("EnergyConsumption", car.EnergyConsumption);
}

// Follows the rules of CheckCar for the count, the cycle and the multipliers, and adds the two
// product amounts, where 0 is allowed.
void CheckFactory(const SaveSystemFactory& factory) {
  CheckGood(factory.FinalProductName);
  Within("FactoryCount", factory.FactoryCount, 0, kMostCount);
  Require(factory.FactoryTimer > 0, "FactoryTimer: a cycle takes no time");
  NotNegative("LastCurrentFactoryTimer", factory.LastCurrentFactoryTimer);
  NotNegative("CurrentMultiplier", factory.CurrentMultiplier);
  NotNegative("_profitSliderPerc", factory._profitSliderPerc);
  NotNegative("ProductOneAmount", factory.ProductOneAmount);
  NotNegative("ProductTwoAmount", factory.ProductTwoAmount);
}

void CheckProduction(const SaveManager& saved) {
  // The pool must hold an entry for each good in the cost table, so a good added to that table
  // makes files without it fail here.
  CheckKeys("CraftingPool", saved.CraftingPool, gamemanager::CraftItemCostsList);
  for (const auto& [good, stock] : saved.CraftingPool) NotNegative("CraftingPool", stock);
  std::ranges::for_each(saved.StoreList, CheckCar);
  std::ranges::for_each(saved.FactoryList, CheckFactory);
  for (const SaveManagerFactoryUpgrade& upgrade : saved.FactoryUpgrades) {
    Within("FactoryLevel", upgrade.FactoryLevel, 0, kMostCount);
    Within("FillerLevel", upgrade.FillerLevel, 0, kMostCount);
    NotNegative("UpgradeFillerCost", upgrade.UpgradeFillerCost);
    NotNegative("UpgradeFactoryCost", upgrade.UpgradeFactoryCost);
  }
}

// Checks each contract by itself first and the limit on accepted ones last, because that limit
// concerns the whole list. An empty list passes.
void CheckContracts(const std::vector<SaveManagerContracts>& contracts) {
  for (const SaveManagerContracts& contract : contracts) {
    Within("ContractID", contract.ContractID, 0, kMostRank);
    Within("TierLevel", contract.TierLevel, 1, 4);
    // A contract carries one reward line at most, which the preference keys rely on as well: the
    // reward keys of an accepted contract have no line number.
    Within("RewardList", contract.RewardList.size(), 0, 1);
    Within("ProductList", contract.ProductList.size(), 0, Contracts::kMostProducts);
    for (const auto& line : contract.RewardList) {
      NotNegative("MoneyReward", line.MoneyReward);
      NotNegative("EnergyReward", line.EnergyReward);
    }
    for (const auto& line : contract.ProductList) {
      CheckGood(line.MaterialName);
      NotNegative("MaterialQuantity", line.MaterialQuantity);
    }
  }
  // The member itself serves as the predicate, so this counts the contracts whose flag is set.
  const auto accepted = std::ranges::count_if(contracts, &SaveManagerContracts::ContractAccepted);
  Within("accepted contracts", accepted, 0, Contracts::kMostAccepted);
}

// The type is optional, and an unset one differs from both values, so it would count as equipment.
// CheckCard therefore makes sure that the type is set before this is asked.
bool IsEquipment(const SaveManagerRewardItem& item) {
  return item.ItemType != RewardItemType::gold && item.ItemType != RewardItemType::energy;
}

// The counts bound one another: cards taken and cards listed may not exceed RewardsCount, which
// may not exceed the largest number of cards in the game's table. A chest not yet collected has to
// meet stricter rules at the end.
void CheckChest(const SaveManagerRewardChest& chest) {
  Within("ChestTier", chest.ChestTier, 1, 4);
  // The value under the highest key of the table, taken as the limit for chests of every tier.
  const int most = gamemanager::fleetChestCardRewardsCount.rbegin()->second;
  const int cards = std::ssize(chest.RewardsList);
  Within("RewardsCount", chest.RewardsCount, 0, most);
  Within("RewardsCollectedCount", chest.RewardsCollectedCount, 0, chest.RewardsCount);
  Within("RewardsList", cards, 0, chest.RewardsCount);
  for (int i = 0; i < cards; ++i) {
    // Equal bounds demand equality: the card at position 2 must have the ID 2, so that IDs can
    // serve as positions.
    Within("RewardItemID", chest.RewardsList[i].RewardItemID, i, i);
    CheckCard(chest.RewardsList[i]);
  }
  // For a chest that is done with, the flags of the single cards no longer need to agree with the
  // count.
  if (chest.RewardCollected) return;
  // With any other counts the chest could never be emptied, and its train would be stuck for good.
  const auto taken =
      std::ranges::count_if(chest.RewardsList, &SaveManagerRewardItem::ItemCollected);
  // With two cards marked as collected, the stored count must be 2.
  Within("RewardsCollectedCount", chest.RewardsCollectedCount, taken, taken);
  // At least one card must be left to take, or the chest should have been marked as collected: of
  // 3 rewards, 2 may be taken but not 3.
  if (cards > 0) Within("RewardsCollectedCount", taken, 0, chest.RewardsCount - 1);
  // Together with the earlier bound this asks for exactly RewardsCount cards. A count of 0 asks
  // for one card where none is allowed, so an opened chest without rewards is refused unless it
  // has been collected.
  if (chest.ChestOpened) Within("RewardsList", cards, std::max(1, chest.RewardsCount), most);
}

// Works inwards from the ticket pool to trains, chests and cards, then checks the inventory. A
// train's numbers are checked against its own reward count, which is 3 at most.
void CheckFleet(const SaveManager& saved) {
  CheckKeys("TicketPool", saved.TicketPool, std::set<std::string>{"golden", "normal"});
  for (const auto& [kind, count] : saved.TicketPool) Within("TicketPool", count, 0, kMostCount);
  Within("FleetTrainSlotAllocated", saved.FleetTrainSlotAllocated, 0, kMostCount);
  for (const SaveManagerFleetTrain& train : saved.FleetTrainsList) {
    const int chests = std::ssize(train.RewardChestList);
    Within("TrainRewardsCount", train.TrainRewardsCount, 0, 3);
    Within("ChestCollected", train.ChestCollected, 0, train.TrainRewardsCount);
    Within("RewardChestList", chests, 0, train.TrainRewardsCount);
    for (int i = 0; i < chests; ++i) {
      Within("ChestID", train.RewardChestList[i].ChestID, i, i);
      CheckChest(train.RewardChestList[i]);
    }
    const auto emptied =
        std::ranges::count_if(train.RewardChestList, &SaveManagerRewardChest::RewardCollected);
    // The stored number must equal the chests marked as collected, so changing one without the
    // other makes the file unreadable.
    Within("ChestCollected", train.ChestCollected, emptied, emptied);
  }
  // Inventory items go through CheckItem, not just CheckCard: gold and energy may lie in a chest
  // but not here.
  Within("InventoryRewardItemList", saved.InventoryRewardItemList.size(), 0,
         InventoryManager::inventoryRewardItemListMaxCap);
  std::ranges::for_each(saved.InventoryRewardItemList, CheckItem);
}

void CheckCharacter(const SaveManagerCharacter& character) {
  const std::set slots(kBodySlots.begin(), kBodySlots.end());
  CheckKeys("CharacterBonusList", character.CharacterBonusList, BonusTable());
  // A character built by default supplies the set of skill names, so no loaded game data is
  // needed.
  CheckKeys("CharacterSkillsList", character.CharacterSkillsList, Character().characterSkillsList);
  CheckKeys("IsEquippedItemSlotFull", character.IsEquippedItemSlotFull, slots);
  // The message uses the key from the save text, which differs from the name of the field.
  CheckKeys("CharacterEquippedItemListString", character.CharacterEquippedItemList, slots);
  for (const auto& [slot, item] : character.CharacterEquippedItemList) {
    // A slot that is not worn may hold an item without type or level, which CheckItem would
    // refuse.
    if (Wears(character, slot, item)) CheckItem(item);
  }
  const auto& accessories = character.CharacterEquippedAccessoriesList;
  const auto& full = character.IsEquippedAccessoriesSlotFull;
  Within("CharacterEquippedAccessoriesList", accessories.size(), kAccessorySlots, kAccessorySlots);
  // There may be more flags than slots. Only the first two are looked at, and the two size checks
  // make both indexes valid for the loop.
  Within("IsEquippedAccessoriesSlotFull", full.size(), kAccessorySlots, kMostCount);
  for (int i = 0; i < kAccessorySlots; ++i) {
    if (full[i]) CheckItem(accessories[i]);
  }
}

// At least one character is required. The levels use the lower bound for ranks, since they are
// squared or counted through.
void CheckStaff(const SaveManager& saved) {
  CheckKeys("FleetRewardCardBonusNameList", saved.FleetRewardCardBonusNameList, BonusTable());
  for (const auto& [bonus, value] : saved.FleetRewardCardBonusNameList) {
    // Here 0 is refused too, because a multiplier of 0 would wipe out whatever it is applied to.
    Require(value > 0, "FleetRewardCardBonusNameList: a multiplier is not above 0");
  }
  Within("CharacterList", saved.CharacterList.size(), 1, kMostRank);
  std::ranges::for_each(saved.CharacterList, CheckCharacter);
  Within("NumOfClients", saved.CeoManager.NumOfClients, 0, kMostRank);
  Within("CeoLevel", saved.CeoManager.CeoLevel, 0, kMostRank);
  NotNegative("CeoIncomeBonus", saved.CeoManager.CeoIncomeBonus);
  NotNegative("BaseMeetingTime", saved.CeoManager.BaseMeetingTime);
  Within("FMLevel", saved.FleetDirector.FMLevel, 0, kMostRank);
}

void CheckIndexes(const SaveManager& saved) {
  Within("Multi", saved.Multi, 1, 8);
  Within("TrainSpeedMultiplier", saved.TrainSpeedMultiplier, 0, 8);
  // The limit is the highest key of the table, not the value stored under it.
  Within("BoughtOfficesCount", saved.BoughtOfficesCount, 0,
         gamemanager::storesBuyLimit.rbegin()->first);
  const int phases = TutorialManager::TutorialPhases.size();
  // While the tutorial runs, the index must point at a phase; once it has ended, it may stand one
  // past the last. With 5 phases that is 0 to 4, or 0 to 5.
  Within("TutorialPhaseIndex", saved.TutorialPhaseIndex, 0, phases - !saved.TutorialHasEnded);
  Within("TutorialMessageIndex", saved.TutorialMessageIndex, 0, kMostCount);
  for (const auto* days : {&saved.availableRewardList, &saved.claimedRewardList}) {
    Within("daily rewards", days->size(), 0, DailyRewards::kDays);
  }
}

}  // namespace

// Both ends are allowed. The test asks for what is valid, so a NaN, which meets neither
// comparison, is refused. A double holds every 32-bit int exactly, so counts lose nothing on the
// way in.
void Within(std::string_view what, double value, double least, double most) {
  if (value >= least && value <= most) return;
  throw SaveError(Format("{}: {} is not within {} to {}", what, value, least, most));
}

// The lookup ignores case by lowering the name, which needs the table's keys to be in lower case.
// The message quotes the name as it was saved.
void CheckGood(const std::string& name) {
  if (gamemanager::CraftItemCostsList.contains(ToLower(name))) return;
  throw SaveError(Format("\"{}\" is not a good", name));
}

// The rules for anything a chest can hold. The reader leaves optional members unset for null or an
// empty text, so their presence has to be tested here.
void CheckCard(const SaveManagerRewardItem& card) {
  Require(card.ItemType && card.ItemLevel && card.ItemSkills,
          "an item lacks type, level or skills");
  NotNegative("RewardBonusValue", card.RewardBonusValue);
  // Gold and energy give no bonus from the table, so their bonus name is not looked at.
  if (!IsEquipment(card)) return;
  Require(BonusTable().contains(card.RewardBonusName.value_or("")), "an item's bonus is unknown");
}

// A card that can be worn or stored: it must also be equipment and have a location. CheckCard goes
// first, as IsEquipment relies on a type that is set.
void CheckItem(const SaveManagerRewardItem& item) {
  CheckCard(item);
  Require(IsEquipment(item) && item.ItemLocation, "an item is no piece of equipment");
}

// Stops at the first problem, so the error names one fault even if the file has several. The
// snapshot is not changed.
void CheckSnapshot(const SaveManager& snapshot) {
  // Only the upper end is bounded, at 365 days or 31,536,000 seconds; a trip whose time has run
  // below 0 passes.
  Require(snapshot.TrainTimeRemaining <= kLongestTrip, "TrainTimeRemaining: the trip never ends");
  NotNegative("ActiveShareholders", snapshot.ActiveShareholders);
  // Has to come before the balance check: the tolerance there grows with the earnings, and
  // earnings below -1 would turn it negative.
  NotNegative("LifeTimeEarnings", snapshot.LifeTimeEarnings);
  // Levels are now priced exactly against the balance, but a file from a game that bought all it
  // could while they were not may be a few units of the last digit short; such a crumb does no
  // harm.
  const double crumb = 1e-9 * (1 + snapshot.LifeTimeEarnings);
  // With lifetime earnings of 1e12 the tolerance is about 1000, so a balance of -500 passes and
  // -2000 does not. With no earnings it is 1e-9.
  Require(snapshot.CurrentBalance >= -crumb, "CurrentBalance: below 0");
  NotNegative("StationSellerMultiplier", snapshot.StationSellerMultiplier);
  CheckIndexes(snapshot);
  CheckProduction(snapshot);
  CheckContracts(snapshot.AvailableContractsList);
  CheckFleet(snapshot);
  CheckStaff(snapshot);
}

}  // namespace rv
