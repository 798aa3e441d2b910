// Cars, factories, offices, stations, contracts, the tutorial and the gifts. A record that names no
// live object is passed over, and an object without a record keeps what the game data gave it.

#include "core/Factory.h"
#include "core/FactoryUpgrade.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "journey/Contracts.h"
#include "persistence/SaveManager.h"
#include "platform/base/Log.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Controls.h"
#include "services/DailyRewards.h"
#include "services/TimedRewards.h"
#include "ui/TutorialManager.h"

namespace rv {
namespace {

// Kept apart from the full restore because CalculateStoreFocus sets back just these fields,
// leaving the count, the unlocks and the running timer of the live car alone.
void RestoreRates(store& car, const SaveSystemStore& saved) {
  car.storeTimer = saved.StoreTimer;
  car.ProcessorStopped = saved.ProcessorStopped;
  car.StoreUpgrade->SetCurrentUpgradeLevel(saved.CurrentUpgradeLevel);
  // Written after the level, so the saved cost stands whatever the setter does to it.
  car.StoreUpgrade->upgradeCost = saved.UpgradeCost;
  car.currentMultiplier = saved.CurrentMultiplier;
  car.BuyButtonNormalImageName = saved.BuyButtonNormalImageName;
  car.CurrentUpgradeMultiplier = saved.CurrentUpgradeMultiplier;
  car.EnergyConsumption = saved.EnergyConsumption;
}

void Restore(store& car, const SaveSystemStore& saved) {
  car.storeCount = saved.StoreCount;
  car.storeUnlocked = saved.StoreUnlocked;
  car.StartTimer = saved.StartTimer;
  car.CarHasModified = saved.CarHasModified;
  car.currentTimer = saved.LastCurrentStoreTimer;
  car._profitSliderPerc = saved._profitSliderPerc;
  car.managerUnlocked = saved.ManagerUnlocked;
  car.FinalProductName = saved.FinalProductName;
  car.CurrentManagerLevel = saved.CurrentManagerLevel;
  RestoreRates(car, saved);
  // The picture's path is built from the saved name: "Red" is looked up as
  // "SelectedCarImages/Red". If no picture is found, the button keeps the one it has, though the
  // name itself has already been taken over by RestoreRates.
  if (saved.CarHasModified) {
    const Picture* chosen = LoadPicture("SelectedCarImages/" + saved.BuyButtonNormalImageName);
    if (chosen) car.StoreUI->BuyButtonNormalImage = chosen;
  }
  car._percentageSlider->SetValue(saved._profitSliderPerc);
}

// Only copies the state. LoadFactoriesEncrypted then works out the idle profit and starts the
// ticking, and both need the timers and multipliers to be in place.
void Restore(Factory& factory, const SaveSystemFactory& saved) {
  factory.factoryCount = saved.FactoryCount;
  factory.factoryUnlocked = saved.FactoryUnlocked;
  factory.StartTimer = saved.StartTimer;
  factory.currentMultiplier = saved.CurrentMultiplier;
  factory.factoryTimer = saved.FactoryTimer;
  factory.currentTimer = saved.LastCurrentFactoryTimer;
  factory._profitSliderPerc = saved._profitSliderPerc;
  factory.ProcessorStopped = saved.ProcessorStopped;
  factory.FactoryPaused = saved.FactoryPaused;
  factory.SetCurrentUpgradeMultiplier(saved.CurrentUpgradeMultiplier);
  factory.ProductOneAmount = saved.ProductOneAmount;
  factory.ProductTwoAmount = saved.ProductTwoAmount;
  factory.FinalProductName = saved.FinalProductName;
}

void Restore(Contracts& contract, const SaveManagerContracts& saved) {
  contract.ContractID = saved.ContractID;
  contract.DestinationStation = saved.DestinationStation;
  contract.ContractAccepted = saved.ContractAccepted;
  contract.IsCancelledOrAborted = saved.IsCancelledOrAborted;
  contract.LoadAvatar(saved.contractAvatar);
  contract.contractStory = saved.contractStory;
  // The live contract was already drawn with lines of its own, so they are cleared before the
  // saved ones are added; otherwise both sets would pile up. An empty saved list clears nothing: a
  // contract drawn with two rewards ends with three if the record has three, and keeps its two if
  // the record has none. The products follow the same rule.
  if (!saved.RewardList.empty()) contract.ClearRewards();
  for (const auto& line : saved.RewardList) {
    contract.LoadNewContractReward(line.MoneyReward, line.EnergyReward);
  }
  if (!saved.ProductList.empty()) contract.ClearProducts();
  for (const auto& line : saved.ProductList) {
    contract.LoadNewContractProduct(line.MaterialName, line.MaterialQuantity);
  }
  contract.TierLevel = saved.TierLevel;
  contract.InstantiateTierLevelStars(saved.TierLevel);
  // Registers the address of the live contract, so the object has to outlive its place among the
  // accepted ones. It comes last, when the contract is completely filled in.
  if (contract.ContractAccepted) gamemanager::AddAcceptedContract(&contract);
}

// The unit is what matched the record to this gift, so it is not copied. The amount loses its
// fraction: a saved 12.9 becomes 12.
void Restore(Reward& gift, const SaveManagerReward& saved) {
  gift.reward = std::trunc(saved.reward);
  gift.R_type = saved.R_type;
  gift.materialName = saved.materialName;
  gift.spriteName = saved.spriteName;
  Log::Info(
      "Loaded a TimedReward - unit:{0} - reward:{1} - rtype:{2} - materialName:{3} - "
      "spriteName:{4}",
      gift.unit, gift.reward, RewardKindName(gift.R_type), gift.materialName, gift.spriteName);
}

// Replaces the whole list instead of merging, so an empty saved list empties the live one.
void RestoreDays(std::vector<int>& days, const std::vector<int>& saved) {
  days = saved;
  Log::Info("daily reward list count is:{}", days.size());
}

}  // namespace

void SaveManager::LoadStoreDataEncrypted(float IdleTime) {
  if (!Section()) return;
  for (const Ref<store>& car : gamemanager::storeList) {
    // Cars are matched by name and not by position, so the order of the live list may change
    // between two runs. A renamed car no longer finds its record.
    const auto* saved =
        LastWith(LoadedData->StoreList, &SaveSystemStore::StoreName, car->storeName);
    if (!saved) continue;
    Restore(*car, *saved);
    // Has to follow Restore, since the profit depends on the rates, and the saved timer tells how
    // far the car's cycle had come.
    car->CalculateIdleProfit(IdleTime, saved->LastCurrentStoreTimer);
    car->CalculateStoreProfit();
    car->CalculateOfflineCrafts();
    car->FetchOverLappedImage();
  }
}

// Reads the same loaded copy as the start-up does, not a newer save. Unlike LoadStoreDataEncrypted
// it restores no counts, unlocks or timers, so what the player has gained in those since the start
// is kept.
void SaveManager::CalculateStoreFocus(float IdleTime) {
  if (!Section()) return;
  for (const Ref<store>& car : gamemanager::storeList) {
    const auto* saved =
        LastWith(LoadedData->StoreList, &SaveSystemStore::StoreName, car->storeName);
    if (!saved) continue;
    RestoreRates(*car, *saved);
    car->CalculateIdleProfit(IdleTime, saved->LastCurrentStoreTimer);
  }
}

void SaveManager::LoadFactoriesEncrypted(float IdleTime) {
  if (!Section()) return;
  for (const Ref<Factory>& factory : gamemanager::factoryList) {
    const auto* saved =
        LastWith(LoadedData->FactoryList, &SaveSystemFactory::FactoryName, factory->storeName);
    if (!saved) continue;
    Restore(*factory, *saved);
    // Called for a paused factory too. Ticking starts only afterwards and only if the record is
    // not paused, so the time away is dealt with before the live timer moves.
    factory->CalculateIdleProfit(IdleTime, saved->LastCurrentFactoryTimer);
    if (!saved->FactoryPaused) factory->StartTicking();
  }
}

void SaveManager::LoadFactoryUpgradesEncrypted() {
  if (!Section()) return;
  // An upgrade row is found through its factory's name, so its factory pointer must be set by now.
  for (const Ref<FactoryUpgrade>& upgrade : gamemanager::factoryUpgrades) {
    const auto* saved =
        LastWith(LoadedData->FactoryUpgrades, &SaveManagerFactoryUpgrade::FactoryName,
                 upgrade->factory->storeName);
    if (!saved) continue;
    // Both costs are in place before the level setters run, the reverse of the order used for a
    // car's upgrade.
    upgrade->upgradeFillerCost = saved->UpgradeFillerCost;
    upgrade->upgradeFactoryCost = saved->UpgradeFactoryCost;
    upgrade->SetFactoryLevel(saved->FactoryLevel);
    upgrade->SetFillerLevel(saved->FillerLevel);
  }
}

void SaveManager::LoadOfficesEncrypted() {
  if (!Section()) return;
  // The loop variable is a reference because the list holds the offices by value; a copy would
  // lose the change. The stations below work the same way.
  for (Office& office : gamemanager::officeList) {
    const auto* saved =
        LastWith(LoadedData->OfficeList, &SaveManagerOffice::OfficeName, office.OfficeName);
    if (saved) office.OfficeBought = saved->OfficeBought;
  }
}

void SaveManager::LoadStationsEncrypted() {
  if (!Section()) return;
  for (Station& station : gamemanager::stationList) {
    const auto* saved =
        LastWith(LoadedData->StationList, &SaveManagerStation::StationName, station.StationName);
    if (saved) station.StationBought = saved->StationBought;
  }
}

// By position; contracts beyond the saved ones stay as they were just drawn.
void SaveManager::LoadAvailableAcceptedContractsEncrypted() {
  if (!Section()) return;
  const auto& live = gamemanager::AvailableContractsList;
  const auto& saved = LoadedData->AvailableContractsList;
  Log::Warning("Available contracts count is: {0} while saveContracts count is {1}", live.size(),
               saved.size());
  // With five live contracts and three saved, the first three are overwritten and the last two are
  // left. With more saved than live, the surplus records are ignored.
  for (std::size_t i = 0; i < std::min(live.size(), saved.size()); ++i) Restore(*live[i], saved[i]);
}

// Position, indices and end flags describe one point in the tutorial together, so a field added to
// that state belongs here as well.
void SaveManager::LoadTutorialEncrypted() {
  if (!Section()) return;
  TutorialManager& tutorial = *gamemanager::tutorialManagerObj;
  tutorial.CurrentTutorialPosition = LoadedData->CurrentTutorialPosition;
  tutorial.TutorialMessageIndex = LoadedData->TutorialMessageIndex;
  tutorial.TutorialPhaseIndex = LoadedData->TutorialPhaseIndex;
  tutorial.TutorialHasEnded = LoadedData->TutorialHasEnded;
  tutorial.PhaseHasEnded = LoadedData->PhaseHasEnded;
}

void SaveManager::LoadTimedRewardsEncrypted() {
  if (!Section()) return;
  std::vector<Reward>& gifts = gamemanager::TimedRewardsObj->rewards;
  // Here the records lead and the gifts are searched. Each gift of the same unit takes the values,
  // and if two records share a unit, the later one wins.
  for (const SaveManagerReward& saved : LoadedData->TimedRewardsObjRewards) {
    Log::Info("TimedRewards Count is {}", gifts.size());
    for (Reward& gift : gifts) {
      if (gift.unit == saved.unit) Restore(gift, saved);
    }
  }
}

void SaveManager::LoadDailyRewardsAvailableListEncrypted() {
  if (!Section()) return;
  RestoreDays(gamemanager::DailyRewardsObj->availableRewardList, LoadedData->availableRewardList);
}

void SaveManager::LoadDailyRewardsClaimedListEncrypted() {
  if (!Section()) return;
  RestoreDays(gamemanager::DailyRewardsObj->claimedRewardList, LoadedData->claimedRewardList);
}

}  // namespace rv
