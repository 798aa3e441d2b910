// Selling the shares: the company starts again, with a lasting bonus on its income.

#include "core/Factory.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Controls.h"
#include "ui/ReminderManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr const char* kSaleWarning =
    "You are about to sell your company shares. This will reset your progress, your train and "
    "company buildings. You will keep items, staff levels and other upgrades that you spent "
    "energy. Please make sure to check the \"Bonus after next sale\" value, which you want it to "
    "be at least x2. After the sale, your income will be increased by that value.";

/// At level 0 the car is locked again.
void ResetCar(store& car, int level) {
  car.storeCount = level;
  // Level and lock must agree, because the panel picks its bought or for-sale look from
  // storeUnlocked alone.
  car.storeUnlocked = level > 0;
  car.currentMultiplier = 1;
  if (car.StoreUpgrade) car.StoreUpgrade->SetCurrentUpgradeLevel(0);
  car.StartTimer = false;
  car.currentTimer = 0;
  car.storeTimer = car.baseTimer;
  car._percentageSlider->SetValue(0);
  const auto stock = gamemanager::craftingPool.find(ToLower(car.FinalProductName));
  // The stock is looked up rather than indexed, so a good that is not in the pool is not added to
  // it.
  if (stock != gamemanager::craftingPool.end()) stock->second = 0;
  car.managerUnlocked = false;
  // The panel is redrawn only after the level, lock and timer are reset, since it reads them from
  // the car.
  car.StoreUI->UpdateUI();
  car.ResetOutOfOrder();
  Log::Info("store {} has been locked{}", car.storeName, car.storeUnlocked);
}

}  // namespace

void gamemanager::ConfirmShares() {
  ReminderManager::instance->OpenReminder(ReminderType::notEnoughEnergy, kSaleWarning, "Confirm",
                                          "Cancel", 1250, 525,
                                          {ProcessShareholders, ReminderManager::Closer()});
}

void gamemanager::ProcessShareholders() {
  // Set before the restart, so that the new run begins with the shareholders gained so far.
  activeShareholders = totalShareholders;
  RestartGame();
}

void gamemanager::RestartGame() {
  currentBalance = startingBalance;
  ResetBoughtOffices();
  for (const Ref<store>& car : storeList) {
    // Only the first car can start unlocked. With a firstStoreCount of 2 it begins at level 2 and
    // the others at 0; a negative count is taken as 0.
    ResetCar(*car, car == storeList.front() ? std::max(firstStoreCount, 0) : 0);
  }
  for (const Ref<Factory>& factory : factoryList) factory->currentMultiplier = 1;
  // Redrawing a locked car can claim the slot through UIStore::CheckAvailability, so it is freed
  // after the loop. The next refresh of a locked car claims it again.
  StoreSlotAllocated.clear();
  ClearUpgrades();
  UIManager::instance->ShowCargoFromTheTop();
  // Nothing is earned until the train is started again, so no credit would do this.
  CheckCompanyValue();
}

void gamemanager::ResetGame() {
  Preferences::Current().DeleteAll();
  // Unlike a share sale, a full reset also drops the shareholders and the lifetime earnings, and
  // does so before the restart.
  lifeTimeEarnings = 0;
  totalShareholders = 0;
  activeShareholders = 0;
  RestartGame();
}

void gamemanager::ResetBoughtOffices() {
  // BuyOffice counts these flags while the counter is 0, so any left set would still decide the
  // price of the next office.
  for (Office& office : officeList) office.OfficeBought = false;
  BoughtOfficesCount = 0;
  CheckCompanyValue();
  officeIndex = 0;
  UIManager::instance->ShowOffice(officeIndex);
}

void gamemanager::ClearUpgrades() {
  for (const Ref<store>& car : storeList) {
    if (car->StoreUpgrade) car->StoreUpgrade->ResetUpgrade();
  }
}

}  // namespace rv
