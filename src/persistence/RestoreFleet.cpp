// Tickets and bonuses, the CEO, the fleet with its chests, the inventory and the staff.

#include "core/gamemanager.h"
#include "fleet/CEOManager.h"
#include "fleet/FleetManager.h"
#include "fleet/FleetTrain.h"
#include "fleet/RewardChest.h"
#include "persistence/LoadPlayerDataPrefs.h"
#include "persistence/SaveManager.h"
#include "persistence/SavedStaff.h"
#include "platform/base/Log.h"

namespace rv {
namespace {

// A timer that is set to 0 ends its phase, so the flags come after it.
void Restore(FleetTrain& train, const SaveManagerFleetTrain& saved) {
  train.trainLocked = saved.TrainLocked;
  train.TrainRewardsCount = saved.TrainRewardsCount;
  train.ChestCollected = saved.ChestCollected;
  train.chestSpawned = saved.ChestSpawned;
  train.rewardTimerHasBeenStarted = saved.RewardTimerHasBeenStarted;
  train.SetTrainRewardTime(saved.TrainRewardTime);
  train.rewardIsReady = saved.RewardIsReady;
  train.CurrentTicketType = saved.CurrentTicketType;
  // The time away comes off after the flags, so that a phase which ends now can still change them.
  // With 600 seconds left and 900 away the timer runs out here; done earlier, the saved flags
  // would overwrite that result.
  train.ReduceIdleRewardTime(LoadPlayerDataPrefs::GetIdleTime());
}

// Keeps the same order as for a train: each remaining time is set before the flags of its phase,
// because a setter that reaches 0 may alter them.
void Restore(CEOManager& ceo, const SaveManagerCEOManager& saved) {
  ceo.SetMeetingTimeRemaining(saved.MeetingTimeRemaining);
  ceo.BaseMeetingTime = saved.BaseMeetingTime;
  ceo.MeetingHasStarted = saved.MeetingHasStarted;
  ceo.SetReturnTimeRemaining(saved.ReturnTimeRemaining);
  ceo.IsReturning = saved.IsReturning;
  ceo.SetHasReturned(saved.HasReturned);
  ceo.MeetingHasFinished = saved.MeetingHasFinished;
  ceo.ComparisonHasStarted = saved.ComparisonHasStarted;
  ceo.ComparisonHasEnded = saved.ComparisonHasEnded;
  ceo.CeoLevelProgress = saved.CeoLevelProgress;
  ceo.ceoLevel = saved.CeoLevel;
  ceo.ceoIncomeBonus = saved.CeoIncomeBonus;
  ceo.ShowTripPicture();
  ceo.NumOfClients = saved.NumOfClients;
  // The client's skill has no entry of its own in the record; it is set again from the number of
  // clients.
  ceo.CEOClient.SetClientSkill(saved.NumOfClients);
}

}  // namespace

void SaveManager::LoadFleetManagerEncrypted() {
  if (!Section()) return;
  CopyEntries(LoadedData->TicketPool, FleetManager::ticketsPool);
  CopyEntries(LoadedData->FleetRewardCardBonusNameList, FleetManager::fleetRewardCardBonusNameList);
}

void SaveManager::LoadCEOProgressEncrypted() {
  if (!Section()) return;
  CEOManager& ceo = *CEOManager::Instance;
  Restore(ceo, LoadedData->CeoManager);
  const float idleTime = LoadPlayerDataPrefs::GetIdleTime();
  // Both reductions need the times and flags that Restore has just put back, so they cannot come
  // before it.
  ceo.ReduceIdleMeetingTime(idleTime);
  ceo.ReduceIdleReturningTime(idleTime);
}

void SaveManager::LoadFleetDirectorProgressEncrypted() {
  if (!Section()) return;
  FleetManager::instance->fmLevel = LoadedData->FleetDirector.FMLevel;
  FleetManager::instance->FMLevelProgress = LoadedData->FleetDirector.FMLevelProgress;
}

void SaveManager::LoadFleetTrainEncrypted() {
  if (!Section()) return;
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) {
    const auto* saved =
        LastWith(LoadedData->FleetTrainsList, &SaveManagerFleetTrain::TrainID, train->TrainID);
    if (!saved) continue;
    Restore(*train, *saved);
    // The flag decides, not the list: chests in a record whose ChestSpawned is false are not made.
    // The display is refreshed afterwards, when flags, timer and chests agree.
    if (saved->ChestSpawned) LoadFleetChestsEncrypted(*train, *saved);
    train->UpdateTrainUI();
  }
}

void SaveManager::LoadFleetChestsEncrypted(FleetTrain& train, const SaveManagerFleetTrain& saved) {
  Log::Info("got in loading chests");
  for (const SaveManagerRewardChest& record : saved.RewardChestList) {
    // Makes a new chest for each record, so a second call for the same train would add them again.
    // The counters are set before the cards, and UpdateUI waits until both are there.
    RewardChest& chest = FleetManager::InstantiateRewardChest(train, record.ChestTier);
    chest.RewardCollected = record.RewardCollected;
    chest.chestOpened = record.ChestOpened;
    chest.RewardsCollectedCount = record.RewardsCollectedCount;
    chest.rewardsCount = record.RewardsCount;
    LoadChestCardsEncrypted(chest, record);
    chest.UpdateUI();
  }
}

void SaveManager::LoadChestCardsEncrypted(RewardChest& chest, const SaveManagerRewardChest& saved) {
  RestoreCards(chest, saved.RewardsList);
}

void SaveManager::LoadInventoryEncrypted() {
  // Without a snapshot Section has already logged the fact, and the inventory is left as it is.
  if (Section()) std::ranges::for_each(LoadedData->InventoryRewardItemList, RestoreInventoryItem);
}

void SaveManager::LoadCharacterEquippedSlotsEncrypted() {
  if (!Section()) return;
  // The saved staff replace the live list. Without the clearing, two characters already present
  // and three saved ones would make five instead of three. The clearing comes after the check for
  // a snapshot, so a new game keeps the characters it has.
  gamemanager::characterList.clear();
  Log::Warning("Loaded character count is: {}", LoadedData->CharacterList.size());
  for (const SaveManagerCharacter& saved : LoadedData->CharacterList) {
    gamemanager::AddCharacter(CharacterFrom(saved));
  }
}

}  // namespace rv
