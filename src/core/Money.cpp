/*
 * Moves the player's money and works out the figures that follow from it. CustomLoad changes the
 * balance, brings shareholders, income rate and company value up to date, and only then raises
 * OnUpdateBalance, so listeners see figures that agree. The other methods derive rates, limits and
 * bonuses from the car list and the shared totals. Reward bonuses are stored through setters that
 * keep them at zero or above.
 */
#include <cmath>

#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Controls.h"

namespace rv {

namespace {

/// A credit stops at the cap, but a figure already above it (from an older or edited save) keeps
/// what it holds; a spend is taken off whatever the figure is.
double Credited(double figure, double amt) {
  if (amt <= 0) return figure + amt;
  // With a cap of 100, a credit of 20 takes 90 to 100, while 120 stays at 120: the inner minimum
  // gives 100 and the outer maximum restores the larger figure.
  return std::max(figure, std::min(figure + amt, gamemanager::kMostMoney));
}

}  // namespace

// Takes credits and spends alike, a spend being negative. Only credits raise the lifetime
// earnings, so spending never costs shareholders.
void gamemanager::CustomLoad(double amt) {
  if (amt > 0) {
    lifeTimeEarnings = Credited(lifeTimeEarnings, amt);
    CountShareholders();
  }
  currentBalance = Credited(currentBalance, amt);
  CalculateEPS();
  CheckCompanyValue();
  OnUpdateBalance.Raise();
}

// A control is told to refuse, while other objects get a Faded component, added on first use and
// reused afterwards. Safe to call on each refresh, in either direction.
void gamemanager::ShowAffordable(Object& offer, bool affordable) {
  if (const Ref<Control> button = offer.Get<Control>()) {
    button->refusing = !affordable;
    return;
  }
  const Ref<Faded> faded = offer.Get<Faded>();
  (faded ? *faded : offer.Add<Faded>()).on = !affordable;
}

void gamemanager::CountShareholders() {
  // Grows with the square root, so four times the earnings give twice the shareholders: 10 million
  // gives 10, 40 million gives 20. Fractions are dropped: 20 million gives 14.
  totalShareholders = std::floor(10 * std::sqrt(lifeTimeEarnings / 10'000'000));
}

int gamemanager::CheckStoreAvaiability(const std::string& storeName) {
  return storeName == StoreSlotAllocated ? 1 : 0;
}

void gamemanager::CalculateEPS() {
  double sum = 0;
  for (const Ref<store>& car : storeList) {
    if (!car->storeUnlocked) continue;
    // A car whose timer is not running earns nothing; one that makes 600 in 3 seconds counts as
    // 200. Locked cars are skipped and keep their old figure.
    car->profitPerSecond = car->StartTimer ? car->CalculateStoreProfit() / car->storeTimer : 0;
    sum += car->profitPerSecond;
  }
  // The CEO's income bonus is a fraction, already in every car's profit; it is no money rate.
  earningsPerSecond = sum;
}

int gamemanager::NumOfTrainLevels() {
  // Summed as a double, so many large counts cannot overflow an int before the final narrowing.
  double levels = 0;
  for (const Ref<store>& car : storeList) {
    if (car->storeUnlocked) levels += car->storeCount;
  }
  return Saturate(levels);
}

int gamemanager::CountUnlockedStores() {
  return static_cast<int>(
      std::ranges::count_if(storeList, [](const Ref<store>& car) { return car->storeUnlocked; }));
}

double gamemanager::ShareholderFactor() { return activeShareholders * ShareholderMultiplier; }

// Uses all shareholders earned so far, where ShareholderFactor uses only the active ones.
double gamemanager::ShareholderFactorAfterNextSale() {
  return totalShareholders * ShareholderMultiplier;
}

bool gamemanager::ShareholdersEnlargeRewards() { return ShareholderFactor() >= 1; }

double gamemanager::CalculateShareHolderBonus(double amt) {
  // Below a factor of 1 the bonus would shrink the reward, so the amount stays as it is. At 0.02
  // each, 20 active shareholders give 0.4 and change nothing, while 100 give 2 and double it.
  return ShareholdersEnlargeRewards() ? activeShareholders * amt * ShareholderMultiplier : amt;
}

// The limit depends on the number of offices bought; with no entry for that number nothing may be
// bought. With a limit of 100 and 95 owned, a request for 10 is cut to 5, while one for 5 passes
// whole. The sum is taken as a double so that it cannot overflow.
int gamemanager::ValidateStoreBuyLimit(int StoreCount, int numToValidate) {
  int allowed = 0;
  if (const auto limit = storesBuyLimit.find(BoughtOfficesCount); limit != storesBuyLimit.end()) {
    const bool beyond = limit->second < static_cast<double>(StoreCount) + numToValidate;
    allowed = beyond ? Saturate(limit->second - StoreCount) : numToValidate;
  }
  Log::Debug("USER CAN BUY: {}", allowed);
  return allowed;
}

std::string gamemanager::CalculateManagerBonus() {
  double multiplier = 1;
  for (const Ref<store>& car : storeList) {
    // Each level above the first adds 2: cars at levels 3 and 2 give 1 + 4 + 2, shown as X7.
    if (car->CurrentManagerLevel > 1) multiplier += (car->CurrentManagerLevel - 1) * 2;
  }
  return "X" + FormatGeneral(multiplier);
}

void gamemanager::AddEnergyToBank(float amount) {
  if (Calculations) Calculations->EnergyPoolStorage += amount;
  Log::Info("Added energy reward = {}", amount);
}

void gamemanager::SetUpgradeClick(float value) { upgradeClick_ = std::max(0.0f, value); }

void gamemanager::SetRewardStocks(double value) {
  // A NaN leaves the old value in place; a negative value becomes 0.
  if (!std::isnan(value)) rewardStocks_ = std::max(0.0, value);
}

void gamemanager::SetRewardLevelBonus(float value) { rewardLevelBonus_ = std::max(0.0f, value); }

void gamemanager::SetRewardManagerBonus(float value) {
  rewardManagerBonus_ = std::max(0.0f, value);
}

void gamemanager::SetRewardStationBonus(double value) {
  rewardStationBonus_ = std::max(0.0, value);
}

void gamemanager::AddRewardStoreUpgrade(Ref<store>, int value) {
  SetUpgradeClick(upgradeClick_ + static_cast<float>(value));
}

void gamemanager::AddRewardStocks(double value) { SetRewardStocks(rewardStocks_ + value); }

void gamemanager::AddRewardLevelBonus(int value) {
  SetRewardLevelBonus(rewardLevelBonus_ + static_cast<float>(value));
}

void gamemanager::AddManagerLevelBonus(float value) { SetRewardManagerBonus(value); }

void gamemanager::AddStationLevelBonus(float value) {
  // `at` throws if the bonus name is absent, so the list must hold it before this is called.
  const double bonus = FleetManager::fleetRewardCardBonusNameList.at("Station Reward Bonus");
  SetRewardStationBonus(value * bonus);
  Log::Info("FleetDebug: Station Reward Bonus {0} || Amount with bonus multiplier {1} = {2}", value,
            bonus, value * bonus);
  // A train already marked as on the station has its rewards counted, so a repeated call changes
  // the bonus but does not raise the event again.
  if (Calculations->TrainIsOnStation) return;
  CountRewards.Raise();
  Calculations->TrainIsOnStation = true;
}

}  // namespace rv
