#include <cmath>

#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "journey/TimeAway.h"
#include "persistence/LoadPlayerDataPrefs.h"
#include "persistence/SaveManager.h"
#include "platform/base/Log.h"

namespace rv {
namespace {

constexpr std::string_view kOfflineCraftsCall = "CalculateOfflineCraftsFix";

/// Seconds of the trip that were left at the save. Production ends with the trip.
float SavedTravelLeft() {
  return SaveManager::LoadedData ? std::max(0.0f, SaveManager::LoadedData->TrainTimeRemaining) : 0;
}

}  // namespace

void store::CalculateIdleProfit(float SecondsIdle, float LastTimerValue) {
  const float away = SecondsIdle - 1;
  if (away <= 0 || !StartTimer || ProcessorStopped || !SaveManager::LoadedData) return;
  const TimeAway& account = TimeAway::OfSnapshot();
  const float cycleLeft = storeTimer - LastTimerValue;
  if (account.Arrived(away)) Log::Info(" Time was : {}", SavedTravelLeft());
  if (away <= cycleLeft) {
    currentTimer = LastTimerValue + away;
    return;
  }
  const auto counted = static_cast<float>(account.ProducingSeconds(away));
  const double amount =
      managerUnlocked ? ManagedIdleProfit(account.NotchSeconds(away)) : CalculateStoreProfit();
  // A cycle that was saved exactly at its end leaves nothing to divide by.
  const float remainder = cycleLeft == 0 ? 0 : std::fmod(counted, cycleLeft);
  currentTimer = managerUnlocked ? LastTimerValue + remainder : 0;
  gamemanager::idleprofits = amount;
  gamemanager::idleProfitsForDisplay += amount;
  gamemanager::CustomLoad(amount);
}

/// The throttle's part is in the seconds; the CEO's deals are restored after the cars, so they are
/// read from the save.
double store::ManagedIdleProfit(double notchSeconds) {
  const SaveManager& saved = *SaveManager::LoadedData;
  return CalculateStoreProfit() * (1 + saved.CeoManager.CeoIncomeBonus) *
         FleetManager::fleetRewardCardBonusNameList["Offline Reward Bonus"] *
         (notchSeconds / storeTimer);
}

void store::CalculateOfflineCrafts() {
  // Taken now: during the wait the car makes its own goods.
  secondsAway_ = LoadPlayerDataPrefs::GetIdleTime();
  Cancel(kOfflineCraftsCall);
  CallAfter(kOfflineCraftsCall, 2, [this] { CalculateOfflineCraftsFix(); });
}

void store::SettleOfflineCrafts() {
  if (!IsPending(kOfflineCraftsCall)) return;
  Cancel(kOfflineCraftsCall);
  CalculateOfflineCraftsFix();
}

double store::OfflineCraftSeconds() const {
  if (!SaveManager::LoadedData || SaveManager::LoadedData->TrainIsOnStation) return 0;
  return TimeAway::OfSnapshot().NotchSeconds(secondsAway_);
}

void store::CalculateOfflineCraftsFix() {
  const double seconds = OfflineCraftSeconds();
  if (seconds <= 0) return;
  CalculateStoreProfit();
  // The seconds already count the notch of each; the share is taken at the notch of now.
  const double goodsAtFirstNotch = _remainingPercentageProfit / gamemanager::Calculations->Multi();
  const double goods = goodsAtFirstNotch * seconds / UnitPrice() / storeTimer;
  SetItemsCrafted(ItemsCrafted() + goods);
  gamemanager::AddRewardStocks(goods);
  gamemanager::AddPoolCrafts(ToLower(FinalProductName), goods);
}

}  // namespace rv
