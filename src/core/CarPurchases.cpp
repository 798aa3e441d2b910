/*
 * Handles what is spent on a car: levels, upgrades and the manager's bonus. BuyStores checks the
 * level limit, lets PayForLevels take the money and raise storeCount, and then derives the cycle
 * time from the new count. Level prices grow geometrically, so one formula prices several levels
 * at once.
 */
#include <cmath>

#include "core/LevelPrices.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "journey/CalculationScript.h"
#include "journey/FadeOut.h"
#include "platform/base/Log.h"
#include "ui/ReminderManager.h"
#include "ui/TipRotator.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr int kMostCars = 8;
constexpr int kTutorialLevel = 25;

}  // namespace

double store::GetNextStoreCost() const {
  return baseStoreCost * std::pow(double{storeMultiplier}, storeCount);
}

// Sums the prices of the next levels. With a base of 100, a multiplier of 2 and 3 levels owned,
// two more cost 800 + 1600 = 2400. The multiplier must not be 1, which would divide by zero.
double store::CostForXStores(int NumberofStores) const {
  const double growth = storeMultiplier;
  return std::pow(growth, storeCount) * (std::pow(growth, NumberofStores) - 1) /
         (storeMultiplier - 1) * baseStoreCost;
}

int store::BuyMax() const {
  return AffordableLevels(gamemanager::currentBalance, GetNextStoreCost(), storeMultiplier,
                          [this](int levels) { return CostForXStores(levels); });
}

// An office count without an entry gives 0, which makes BuyStores open the reminder instead of
// buying.
double store::LevelLimit() {
  const auto& limits = gamemanager::storesBuyLimit;
  const auto limit = limits.find(gamemanager::BoughtOfficesCount);
  return limit == limits.end() ? 0 : limit->second;
}

void store::BuyStores() {
  TipRotator::instance->DisplayTip("produce");
  if (LevelLimit() <= storeCount) return OpenLimitReminder();
  const int before = storeCount;
  PayForLevels();
  gamemanager::AddRewardStoreUpgrade(this, storeCount - before);
  // Integer division shortens the cycle in steps: with a division of 25, level 49 runs at half of
  // baseTimer and level 50 at a third.
  storeTimer = baseTimer / static_cast<float>(storeCount / storeTimerDivision + 1);
  if (storeCount >= kTutorialLevel) {
    gamemanager::tutorialManagerObj->CompletePhase(TutorialPhase::Reach25Level);
  }
  UnlockManager();
}

/// Buys what the buy multiplier asks for, or else as many levels as the balance covers.
void store::PayForLevels() {
  int count = 1;
  // The first level has its own price and ignores the buy multiplier.
  double price = customStoreCost;
  if (storeCount != 0) {
    count = gamemanager::ValidateStoreBuyLimit(storeCount, gamemanager::currentBuyMultiplier);
    price = CostForXStores(count);
  }
  // A price equal to the balance is already too high. If the fallback comes to zero levels, the
  // price is 0 too and nothing changes.
  if (!(price < gamemanager::currentBalance)) {
    count = gamemanager::ValidateStoreBuyLimit(storeCount, BuyMax());
    price = CostForXStores(count);
  }
  gamemanager::currentBalance -= price;
  storeCount += count;
}

void store::OpenLimitReminder() const {
  const std::string message = Format("You need at least {} office(s) to level up {} level car",
                                     gamemanager::BoughtOfficesCount + 1, storeCount);
  ReminderManager::instance->OpenReminder(
      ReminderType::notEnoughOffice, message, "Office", 575, 375,
      {[] { UIManager::instance->ReminderOfficeBtnClicked(); }});
}

void store::OnStartTimer() {
  if (StartTimer || storeCount < 1) return;
  // Set before the unlocked cars are counted, so that this one can take the last slot.
  storeUnlocked = true;
  gamemanager::StoreSlotAllocated = gamemanager::CountUnlockedStores() >= kMostCars ? "Full" : "";
  StartTimer = true;
  TipRotator::instance->DisplayTip("purchasemore");
}

void store::UpgradeStoreUpgrade() {
  storeupgrade& row = *StoreUpgrade;
  const double price = row.Price();
  if (gamemanager::CanBuy(price) && row.CurrentUpgradeLevel() < row.MaxUpgradeLevel) {
    const int level = row.CurrentUpgradeLevel() + 1;
    row.SetCurrentUpgradeLevel(level);
    // The lookup throws on a missing key, so the list needs an entry for each level up to
    // MaxUpgradeLevel.
    currentMultiplier = gamemanager::upgradeMultiplayerList.at(Format("lvl_{}", level));
    gamemanager::CustomLoad(-price);
    // The next price grows by the root of the level just reached: level 4 doubles the cost, level
    // 1 leaves it alone.
    row.upgradeCost *= std::sqrt(static_cast<float>(level));
    OnUpdateUpgradeUI.Raise();
    Log::Info("Upgrading!");
  } else {
    ShowUpgradeWarning();
    Log::Info("Cannot upgrade store");
  }
  Log::Info("currentmultiplier is {0} while upgradeLevel is {1}", currentMultiplier,
            row.CurrentUpgradeLevel());
}

void store::ShowUpgradeWarning() {
  UIManager::instance->StoreUpgradePanel->Find<FadeOut>("WarningText")->StartFadeAway();
}

void store::UnlockManager() {
  if (managerUnlocked) return;
  managerUnlocked = true;
  StoreUI->AddUpgradeOption();
}

void store::UpgradeManager() {
  CalculationScript& journey = *gamemanager::Calculations;
  if (CurrentUpgradeMultiplier < MAX_Manager_Upgrade &&
      EnergyConsumption < journey.EnergyPoolStorage) {
    Log::Info("Trying to upgrade");
    CurrentUpgradeMultiplier += 0.5f;
    journey.EnergyPoolStorage -= EnergyConsumption;
    // The company value is partly reckoned from this total. Both energy lines must use the cost
    // before it rises.
    journey.EnergySpent += EnergyConsumption;
    EnergyConsumption += 1;
    CurrentManagerLevel += 1;
    Log::Info("CurrentLevel Multiplier  {0} for {1} name is {2}", CurrentUpgradeMultiplier,
              CurrentManagerLevel, storeName);
    UpdateUI();
  } else {
    StoreUI->ShowWarning();
    ReminderManager::instance->OpenReminder(
        ReminderType::notEnoughEnergy, "There is not enough energy in the bank. Try again later.",
        "OK", "Close", 705, 325, {ReminderManager::Closer()});
  }
  UIManager::instance->UpdateManagerBonus();
}

}  // namespace rv
