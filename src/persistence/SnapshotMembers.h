/*
 * Hands the members of a record to a visitor one by one, each as a key and a reference, so that a
 * single list serves both directions. The visitor decides what happens: the Writer prints the
 * value, the Reader finds the key and fills the value in. When a member is itself a record or a
 * list of records, the visitor calls back into the overload for that type, so one call on a
 * SaveManager walks the whole tree. A listed member that the text lacks makes the reader throw, so
 * adding a line here shuts out files written before it.
 */
#pragma once

#include "persistence/SaveManager.h"

// The save format: the members of each record, in the order of the text. The writer and the reader
// both walk these lists. An embedded member is a JSON document of its own, held in a JSON string.
namespace rv {

// The key is the spelling of the field, so renaming a field changes the format. The macro expects
// the parameters to be called visit and record.
#define MEMBER(name) visit.Member(#name, record.name)
// Same key rule as MEMBER, but the value goes through the visitor's Embedded, which nests it as
// text.
#define EMBEDDED(name) visit.Embedded(#name, record.name)

// The record is taken by a reference that is not const because the reader assigns through it. The
// writer uses the same signature and never assigns.
void VisitMembers(auto& visit, SaveSystemStore& record) {
  MEMBER(StoreName);
  MEMBER(StoreCount);
  MEMBER(CurrentMultiplier);
  MEMBER(LastCurrentStoreTimer);
  MEMBER(StoreTimer);
  MEMBER(_profitSliderPerc);
  MEMBER(CurrentUpgradeLevel);
  MEMBER(UpgradeCost);
  MEMBER(CraftingPoolAmount);
  MEMBER(FinalProductName);
  MEMBER(CarHasModified);
  MEMBER(ProcessorStopped);
  MEMBER(BuyButtonNormalImageName);
  MEMBER(StartTimer);
  MEMBER(ManagerUnlocked);
  MEMBER(StoreUnlocked);
  MEMBER(CurrentUpgradeMultiplier);
  MEMBER(CurrentManagerLevel);
  MEMBER(EnergyConsumption);
}

void VisitMembers(auto& visit, SaveSystemFactory& record) {
  MEMBER(FactoryName);
  MEMBER(FinalProductName);
  MEMBER(FactoryCount);
  MEMBER(StartTimer);
  MEMBER(CurrentMultiplier);
  MEMBER(LastCurrentFactoryTimer);
  MEMBER(FactoryTimer);
  MEMBER(_profitSliderPerc);
  MEMBER(ProcessorStopped);
  MEMBER(FactoryPaused);
  MEMBER(CurrentUpgradeMultiplier);
  MEMBER(ProductOneAmount);
  MEMBER(ProductTwoAmount);
  MEMBER(FactoryUnlocked);
}

void VisitMembers(auto& visit, SaveManagerFactoryUpgrade& record) {
  MEMBER(FactoryName);
  MEMBER(UpgradeFillerCost);
  MEMBER(UpgradeFactoryCost);
  MEMBER(FactoryLevel);
  MEMBER(FillerLevel);
}

void VisitMembers(auto& visit, SaveManagerOffice& record) {
  MEMBER(OfficeName);
  MEMBER(OfficeBought);
}

void VisitMembers(auto& visit, SaveManagerStation& record) {
  MEMBER(StationName);
  MEMBER(StationBought);
}

// Serves chest cards, inventory items and whatever a character wears, so a change here touches all
// of those places in the text.
void VisitMembers(auto& visit, SaveManagerRewardItem& record) {
  MEMBER(RewardItemID);
  MEMBER(RewardItemName);
  MEMBER(ItemLevel);
  MEMBER(RewardBonusName);
  MEMBER(RewardBonusValue);
  // Optional enumerations are stored by name. An unset one becomes an empty text or null,
  // depending on whether the surrounding text is embedded.
  MEMBER(ItemType);
  MEMBER(ItemLocation);
  MEMBER(ItemCollected);
  // CheckCard refuses an item whose skills are unset, but the format itself can express that
  // state.
  EMBEDDED(ItemSkills);
  MEMBER(CardIsOpened);
}

// The counts are stored next to the list they describe, and CheckChest later verifies that they
// agree.
void VisitMembers(auto& visit, SaveManagerRewardChest& record) {
  MEMBER(ChestID);
  MEMBER(ChestTier);
  MEMBER(RewardCollected);
  MEMBER(ChestOpened);
  MEMBER(RewardsCollectedCount);
  MEMBER(RewardsCount);
  MEMBER(RewardsList);
}

void VisitMembers(auto& visit, SaveManagerFleetTrain& record) {
  MEMBER(TrainID);
  MEMBER(TrainLocked);
  MEMBER(TrainRewardsCount);
  MEMBER(ChestCollected);
  MEMBER(ChestSpawned);
  MEMBER(RewardTimerHasBeenStarted);
  MEMBER(TrainRewardTime);
  MEMBER(RewardIsReady);
  MEMBER(CurrentTicketType);
  MEMBER(RewardChestList);
}

void VisitMembers(auto& visit, SaveManagerReward& record) {
  MEMBER(unit);
  MEMBER(reward);
  MEMBER(R_type);
  MEMBER(materialName);
  MEMBER(spriteName);
}

void VisitMembers(auto& visit, SaveManagerContractReward& record) {
  MEMBER(MoneyReward);
  MEMBER(EnergyReward);
}

void VisitMembers(auto& visit, SaveManagerContractProduct& record) {
  MEMBER(MaterialName);
  MEMBER(MaterialQuantity);
}

// ContractAccepted is stored with each contract, and there is no separate list of accepted ones in
// the snapshot.
void VisitMembers(auto& visit, SaveManagerContracts& record) {
  MEMBER(ContractID);
  MEMBER(DestinationStation);
  MEMBER(ContractAccepted);
  MEMBER(TierLevel);
  MEMBER(contractAvatar);
  MEMBER(contractStory);
  MEMBER(IsCancelledOrAborted);
  MEMBER(RewardList);
  MEMBER(ProductList);
}

void VisitMembers(auto& visit, SaveManagerCEOManager& record) {
  MEMBER(MeetingTimeRemaining);
  MEMBER(BaseMeetingTime);
  MEMBER(MeetingHasStarted);
  MEMBER(ReturnTimeRemaining);
  MEMBER(IsReturning);
  MEMBER(HasReturned);
  MEMBER(MeetingHasFinished);
  MEMBER(ComparisonHasStarted);
  MEMBER(ComparisonHasEnded);
  MEMBER(CeoLevelProgress);
  MEMBER(CeoLevel);
  MEMBER(CeoIncomeBonus);
  MEMBER(NumOfClients);
}

void VisitMembers(auto& visit, SaveManagerFleetDirector& record) {
  MEMBER(FMLevelProgress);
  MEMBER(FMLevel);
}

// The four maps and flag lists are embedded, while the accessories are a plain list. An unset
// value is thus written as null inside the equipped items and as an empty text inside the
// accessories.
void VisitMembers(auto& visit, SaveManagerCharacter& record) {
  MEMBER(CharacterId);
  MEMBER(CharacterRank);
  EMBEDDED(CharacterBonusList);
  EMBEDDED(CharacterSkillsList);
  EMBEDDED(IsEquippedItemSlotFull);
  EMBEDDED(IsEquippedAccessoriesSlotFull);
  // Written out because the key differs from the name of the field, which the macro cannot
  // express.
  visit.Embedded("CharacterEquippedItemListString", record.CharacterEquippedItemList);
  MEMBER(CharacterEquippedAccessoriesList);
}

// The root of the snapshot. SavedTimeStamp is left out on purpose of the format: ReadSnapshot
// derives it from SavedDateTime.
void VisitMembers(auto& visit, SaveManager& record) {
  MEMBER(HasSignedIn);
  MEMBER(Energy);
  MEMBER(EnergyPoolStorage);
  MEMBER(EnergyMultiplierValue);
  MEMBER(DecreasingRate);
  MEMBER(TimeRemaining);
  MEMBER(Multi);
  MEMBER(TrainSpeedDecreasingRate);
  MEMBER(TrainSpeedMultiplier);
  MEMBER(SelectedStation);
  MEMBER(TrainTimeRemaining);
  MEMBER(ContractRefreshTime);
  MEMBER(TrainIsOnStation);
  MEMBER(SelectedStationBonus);
  MEMBER(SelectedStationTrainDistance);
  MEMBER(FinalTotalDistance);
  MEMBER(TrainTotalDistance);
  MEMBER(TempTotalDistance);
  MEMBER(CurrentStation);
  MEMBER(EnergySpent);
  MEMBER(ticketKeys);
  MEMBER(StoreList);
  MEMBER(FactoryList);
  MEMBER(FactoryUpgrades);
  MEMBER(OfficeList);
  MEMBER(StationList);
  EMBEDDED(CraftingPool);
  // The text form of a binary date, which ParseSavedDate turns back into an instant.
  MEMBER(SavedDateTime);
  MEMBER(CurrentBalance);
  MEMBER(LifeTimeEarnings);
  MEMBER(ActiveShareholders);
  MEMBER(TotalShareholders);
  MEMBER(BoughtStationCount);
  MEMBER(BoughtOfficesCount);
  MEMBER(StoreSlotAllocated);
  MEMBER(StationSellerMultiplier);
  MEMBER(UpgradeClick);
  MEMBER(RewardStocks);
  MEMBER(FleetTrainSlotAllocated);
  MEMBER(CompanyValue);
  MEMBER(TutorialHasEnded);
  MEMBER(CurrentTutorialPosition);
  MEMBER(PhaseHasEnded);
  MEMBER(TutorialPhaseIndex);
  MEMBER(TutorialMessageIndex);
  EMBEDDED(TicketPool);
  EMBEDDED(FleetRewardCardBonusNameList);
  MEMBER(InventoryRewardItemList);
  MEMBER(FleetTrainsList);
  MEMBER(TimedRewardsObjRewards);
  EMBEDDED(availableRewardList);
  EMBEDDED(claimedRewardList);
  MEMBER(AvailableContractsList);
  MEMBER(CeoManager);
  MEMBER(FleetDirector);
  MEMBER(CharacterList);
}

#undef MEMBER
#undef EMBEDDED

}  // namespace rv
