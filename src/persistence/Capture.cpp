/*
 * Builds a save by copying the live game into plain records, all within the SaveManager
 * constructor. Overloads of RecordOf each turn one live object into a record, and the Capture
 * functions gather these with the loose figures of one area. Pictures are stored by name and
 * objects by value, so the records hold no pointer into the running game. The live objects are
 * only read; adjustments for a departure or a tutorial phase are made on the copy.
 */
#include "core/Factory.h"
#include "core/FactoryUpgrade.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "fleet/CEOManager.h"
#include "fleet/FleetManager.h"
#include "fleet/FleetTrain.h"
#include "fleet/InventoryManager.h"
#include "fleet/RewardChest.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "persistence/SaveManager.h"
#include "persistence/SavedStaff.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Resources.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "services/DailyRewards.h"
#include "services/OnlineServicesScript.h"
#include "services/TimedRewards.h"
#include "ui/TutorialManager.h"

namespace rv {
namespace {

// Gives an empty name for a car that has no view.
std::string CarPictureName(const store& car) {
  if (!car.StoreUI) return "";
  // The button catches up with a newly chosen picture only at its next refresh.
  const Picture* chosen = car.StoreUI->BuyButtonNormalImage;
  return chosen ? chosen->name : car.StoreUI->BuyButtonImage->PictureName();
}

// The car's StoreUpgrade must be set, as it is read without a check. The stock of the car's
// product is stored here as text, besides the numeric pool that CaptureEconomy saves. Designated
// initialisers must follow the order in which the record declares its fields, so a new field goes
// in at its declared place.
SaveSystemStore RecordOf(const store& car) {
  return {
      .StoreName = car.storeName,
      .StoreCount = car.storeCount,
      .CurrentMultiplier = car.currentMultiplier,
      .LastCurrentStoreTimer = car.currentTimer,
      .StoreTimer = car.storeTimer,
      ._profitSliderPerc = car._profitSliderPerc,
      .CurrentUpgradeLevel = car.StoreUpgrade->CurrentUpgradeLevel(),
      .UpgradeCost = car.StoreUpgrade->upgradeCost,
      .CraftingPoolAmount = FormatGeneral(gamemanager::StockOf(car.FinalProductName)),
      .FinalProductName = car.FinalProductName,
      .CarHasModified = car.CarHasModified,
      .ProcessorStopped = car.ProcessorStopped,
      .BuyButtonNormalImageName = CarPictureName(car),
      .StartTimer = car.StartTimer,
      .ManagerUnlocked = car.managerUnlocked,
      .StoreUnlocked = car.storeUnlocked,
      .CurrentUpgradeMultiplier = car.CurrentUpgradeMultiplier,
      .CurrentManagerLevel = car.CurrentManagerLevel,
      .EnergyConsumption = car.EnergyConsumption,
  };
}

// FactoryName is taken from storeName, the same value that identifies the factory in its upgrade
// record, so the two records can be matched.
SaveSystemFactory RecordOf(const Factory& factory) {
  return {
      .FactoryName = factory.storeName,
      .FinalProductName = factory.FinalProductName,
      .FactoryCount = factory.factoryCount,
      .StartTimer = factory.StartTimer,
      .CurrentMultiplier = factory.currentMultiplier,
      .LastCurrentFactoryTimer = factory.GetCurrentTimer(),
      .FactoryTimer = factory.GetFactoryTimer(),
      ._profitSliderPerc = factory._profitSliderPerc,
      .ProcessorStopped = factory.ProcessorStopped,
      .FactoryPaused = factory.FactoryPaused,
      .CurrentUpgradeMultiplier = factory.CurrentUpgradeMultiplier(),
      .ProductOneAmount = factory.ProductOneAmount,
      .ProductTwoAmount = factory.ProductTwoAmount,
      .FactoryUnlocked = factory.factoryUnlocked,
  };
}

SaveManagerFactoryUpgrade RecordOf(const FactoryUpgrade& upgrade) {
  // These values go in by position: the costs run filler then factory, the levels factory then
  // filler. Swapping two values of the same type would compile without a word.
  return {upgrade.factory->storeName, upgrade.upgradeFillerCost, upgrade.upgradeFactoryCost,
          upgrade.FactoryLevel(), upgrade.FillerLevel()};
}

SaveManagerFleetTrain RecordOf(const FleetTrain& train) {
  SaveManagerFleetTrain record{
      .TrainID = train.TrainID,
      .TrainLocked = train.trainLocked,
      .TrainRewardsCount = train.TrainRewardsCount,
      .ChestCollected = train.ChestCollected,
      .ChestSpawned = train.chestSpawned,
      .RewardTimerHasBeenStarted = train.rewardTimerHasBeenStarted,
      .TrainRewardTime = static_cast<float>(train.TrainRewardTime()),
      .RewardIsReady = train.rewardIsReady,
      .CurrentTicketType = train.CurrentTicketType,
      .RewardChestList = {},
  };
  for (const auto& chest : train.RewardChestList) {
    // The qualified name picks the overload declared in rv itself, not the local ones of this
    // unnamed namespace.
    record.RewardChestList.push_back(rv::RecordOf(*chest));
  }
  return record;
}

// The avatar is stored by its picture's name, or as an empty name when there is none. The letter
// is stored as its full text, so later edits to the list of letters do not alter contracts already
// saved.
SaveManagerContracts RecordOf(const Contracts& contract) {
  SaveManagerContracts record{
      .ContractID = contract.ContractID,
      .DestinationStation = contract.DestinationStation,
      .ContractAccepted = contract.ContractAccepted,
      .TierLevel = contract.TierLevel,
      .contractAvatar = contract.contractAvatar ? contract.contractAvatar->name : "",
      .contractStory = contract.contractStory,
      .IsCancelledOrAborted = contract.IsCancelledOrAborted,
      .RewardList = {},
      .ProductList = {},
  };
  for (const auto& line : contract.RewardList) {
    // By position again: money first, then energy.
    record.RewardList.push_back({line->MoneyReward, line->EnergyReward});
  }
  for (const auto& line : contract.ProductList()) {
    // Only what is asked for is stored per line; the stock that it is measured against is saved
    // once, with the crafting pool.
    record.ProductList.push_back({line->MaterialName, line->MaterialQuantity});
  }
  return record;
}

// The meeting and the return are stored as time remaining, next to the flags that tell how far
// each has come.
SaveManagerCEOManager RecordOf(const CEOManager& ceo) {
  return {
      .MeetingTimeRemaining = ceo.MeetingTimeRemaining(),
      .BaseMeetingTime = ceo.BaseMeetingTime,
      .MeetingHasStarted = ceo.MeetingHasStarted,
      .ReturnTimeRemaining = ceo.ReturnTimeRemaining(),
      .IsReturning = ceo.IsReturning,
      .HasReturned = ceo.HasReturned(),
      .MeetingHasFinished = ceo.MeetingHasFinished,
      .ComparisonHasStarted = ceo.ComparisonHasStarted,
      .ComparisonHasEnded = ceo.ComparisonHasEnded,
      .CeoLevelProgress = ceo.CeoLevelProgress,
      .CeoLevel = ceo.ceoLevel,
      .CeoIncomeBonus = ceo.ceoIncomeBonus,
      .NumOfClients = ceo.NumOfClients,
  };
}

// Appends without clearing, so it relies on the record list being empty, as in a SaveManager under
// construction. Elements must be pointer-like and not null. RecordOf is chosen by element type,
// and argument-dependent lookup also finds overloads that rv declares outside this unnamed
// namespace.
template <class Record>
void RecordAll(const auto& objects, std::vector<Record>& records) {
  for (const auto& object : objects) records.push_back(RecordOf(*object));
}

void CaptureEconomy(SaveManager& to) {
  to.CraftingPool = EntriesOf<std::string, double>(gamemanager::craftingPool);
  to.CurrentBalance = gamemanager::currentBalance;
  to.LifeTimeEarnings = gamemanager::lifeTimeEarnings;
  to.ActiveShareholders = gamemanager::activeShareholders;
  to.TotalShareholders = gamemanager::totalShareholders;
  to.BoughtStationCount = gamemanager::BoughtStationCount;
  to.BoughtOfficesCount = gamemanager::BoughtOfficesCount;
  to.StoreSlotAllocated = gamemanager::StoreSlotAllocated;
  to.StationSellerMultiplier = gamemanager::StationSellerMultiplier;
  // The hub's figure may be days old, and another device judges the cloud copy by this one.
  to.CompanyValue = gamemanager::CalculateCompanyValue();
  RecordAll(gamemanager::storeList, to.StoreList);
  RecordAll(gamemanager::factoryList, to.FactoryList);
  RecordAll(gamemanager::factoryUpgrades, to.FactoryUpgrades);
  RecordAll(gamemanager::AvailableContractsList, to.AvailableContractsList);
  // Offices and stations are held by value, and RecordAll dereferences its elements, so these two
  // lists are copied by loops of their own.
  for (const Office& office : gamemanager::officeList) {
    to.OfficeList.push_back({office.OfficeName, office.OfficeBought});
  }
  for (const Station& station : gamemanager::stationList) {
    to.StationList.push_back({station.StationName, station.StationBought});
  }
}

// TrainSpeedDecreasingRate is provisional here: CaptureTrip replaces it when the train is
// departing.
void CaptureJourney(SaveManager& to, const CalculationScript& journey) {
  to.Energy = journey.Energy();
  to.EnergyPoolStorage = journey.EnergyPoolStorage;
  to.EnergyMultiplierValue = journey.EnergyMultiplier->Value();
  to.DecreasingRate = journey.DecreasingRate;
  to.TimeRemaining = journey.TimeRemaining;
  to.Multi = journey.Multi();
  to.TrainSpeedDecreasingRate = journey.TrainSpeedDecreasingRate;
  to.TrainSpeedMultiplier = journey.TrainSpeedMultiplier();
  to.SelectedStation = journey.SelectedStation;
  to.ContractRefreshTime = journey.ContractRefreshTime();
  to.FinalTotalDistance = journey.finalTotalDistance;
  to.CurrentStation = journey.CurrentStation;
  to.EnergySpent = journey.EnergySpent;
}

/// After the cars and the journey, since a departure under way changes both.
void CaptureTrip(SaveManager& to, const TripProgress& trip) {
  to.TrainTimeRemaining = trip.TrainTimeRemaining;
  to.TrainIsOnStation = trip.TrainIsOnStation;
  to.SelectedStationBonus = trip.SelectedStationBonus;
  to.SelectedStationTrainDistance = trip.SelectedStationTrainDistance;
  to.TrainTotalDistance = trip.trainTotalDistance;
  to.TempTotalDistance = trip.tempTotalDistance;
  to.UpgradeClick = trip.UpgradeClick;
  to.RewardStocks = trip.RewardStocks;
  // Without a departure under way, the speed rate and the car timers stay as captured before.
  if (!trip.departing) return;
  // Reads the multiplier that CaptureJourney has just stored. With a step of 0.02 seconds and a
  // multiplier of 3, the saved rate is 0.06.
  to.TrainSpeedDecreasingRate = Time::StepTime() * static_cast<float>(to.TrainSpeedMultiplier);
  // Changes the saved cars only: each is recorded as running, with its timer at zero, while the
  // live cars keep their state.
  for (SaveSystemStore& car : to.StoreList) {
    car.ProcessorStopped = false;
    car.LastCurrentStoreTimer = 0;
  }
}

void CaptureTutorial(SaveManager& to, const TutorialManager& tutorial) {
  to.TutorialHasEnded = tutorial.TutorialHasEnded;
  to.CurrentTutorialPosition = tutorial.CurrentTutorialPosition;
  to.PhaseHasEnded = tutorial.PhaseHasEnded;
  // For a finished tutorial the phase and message indexes keep the defaults of the new record.
  if (tutorial.TutorialHasEnded) return;
  // Saves the phase before this one: in phase 5 the record says 4. The message index is not
  // copied, so it keeps its default.
  if (tutorial.IsInPhase(TutorialPhase::CloseStocksPanel)) {
    // A game starts with the stocks screen closed, so the player is asked to open it again.
    to.TutorialPhaseIndex = tutorial.TutorialPhaseIndex - 1;
    // Overrides the value copied above, so that the phase gone back to does not count as ended.
    to.PhaseHasEnded = false;
  } else {
    to.TutorialPhaseIndex = tutorial.TutorialPhaseIndex;
    to.TutorialMessageIndex = tutorial.TutorialMessageIndex;
  }
}

// FleetManager::instance and CEOManager::Instance are dereferenced without a check, so both must
// exist before a save is made.
void CaptureFleet(SaveManager& to) {
  to.FleetTrainSlotAllocated = gamemanager::FleetTrainSlotAllocated;
  to.TicketPool = EntriesOf<std::string, int>(FleetManager::ticketsPool);
  to.FleetRewardCardBonusNameList =
      EntriesOf<std::string, double>(FleetManager::fleetRewardCardBonusNameList);
  // A loop rather than RecordAll, because each item is logged as it is copied.
  for (const auto& item : InventoryManager::inventoryRewardItemList) {
    Log::Debug("saved inventory item: {0},{1}", item->rewardItemID, item->rewardItemName);
    to.InventoryRewardItemList.push_back(rv::RecordOf(*item));
  }
  RecordAll(gamemanager::fleetTrainsList, to.FleetTrainsList);
  RecordAll(gamemanager::characterList, to.CharacterList);
  // By position: progress within the level first, then the level.
  to.FleetDirector = {FleetManager::instance->FMLevelProgress, FleetManager::instance->fmLevel};
  to.CeoManager = RecordOf(*CEOManager::Instance);
}

// A player who is signed in but still owed the comparison with the cloud copy is recorded as not
// signed in, so the next start does not take the sign-in as settled.
void CaptureServices(SaveManager& to) {
  const OnlineServicesScript& services = *gamemanager::onlineServicesScriptObj;
  // A start that signs in by itself never looks at the cloud copy.
  to.HasSignedIn = services.hasSignedIn && !services.comparisonOwed;
  for (const Reward& gift : gamemanager::TimedRewardsObj->rewards) {
    to.TimedRewardsObjRewards.push_back(
        {gift.unit, gift.reward, gift.R_type, gift.materialName, gift.spriteName});
  }
  to.availableRewardList = gamemanager::DailyRewardsObj->availableRewardList;
  to.claimedRewardList = gamemanager::DailyRewardsObj->claimedRewardList;
}

}  // namespace

// Members are initialised in the order the class declares them, so SavedTimeStamp has to be
// declared ahead of SavedDateTime, which is built from it. Both describe the same instant, taken
// before any state is copied.
SaveManager::SaveManager()
    : SavedTimeStamp(Clock::Now()), SavedDateTime(std::to_string(SavedTimeStamp.ToBinary())) {
  CaptureEconomy(*this);
  CaptureJourney(*this, *gamemanager::Calculations);
  // Must stay behind the two calls above: run earlier, its changes for a departure would find no
  // cars in the list, and CaptureJourney would then overwrite the speed rate.
  CaptureTrip(*this, gamemanager::Calculations->ProgressToSave());
  CaptureTutorial(*this, *gamemanager::tutorialManagerObj);
  CaptureFleet(*this);
  CaptureServices(*this);
}

}  // namespace rv
