// Spending on the train and the company: cars, levels, upgrades, offices, managers and shares.

#include <limits>
#include <ranges>

#include "autoplay/Player.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Controls.h"

namespace rv {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();

/// No single step takes more than a third of the balance, so that money is left for the others.
bool Cheap(double price) { return price < gamemanager::currentBalance / 3; }

/// The arrival's tally is about to cover the screen.
bool Arriving() { return gamemanager::Calculations->TrainTimeRemaining() < 20; }

/// The dearest first, since it earns the most.
std::vector<Ref<store>> OwnedCars() {
  std::vector<Ref<store>> cars;
  for (const Ref<store>& car : std::views::reverse(gamemanager::storeList)) {
    if (car->storeUnlocked) cars.push_back(car);
  }
  return cars;
}

bool WantsLevels(const store& car, int levels) {
  const double room = store::LevelLimit() - car.storeCount;
  if (Arriving() || room <= 0 || (levels == kMax && room > kMax)) return false;
  return Cheap(car.CostForXStores(static_cast<int>(std::min<double>(levels, room))));
}

bool WantsUpgrade(const store& car) {
  const storeupgrade& row = *car.StoreUpgrade;
  return !Arriving() && row.CurrentUpgradeLevel() < row.MaxUpgradeLevel && Cheap(row.upgradeCost);
}

bool CanBuyOffice() {
  const auto price = gamemanager::officeCostList.find(gamemanager::BoughtOfficesCount);
  return price != gamemanager::officeCostList.end() && gamemanager::CanBuy(price->second);
}

}  // namespace

void Player::GrowTrain() {
  hand_.CloseAll();
  // The locomotive of a new company stands idle until it is tapped.
  const store& locomotive = *gamemanager::storeList.front();
  if (!locomotive.StartTimer) TryBuy(hand_.ScrollTo(locomotive.StoreUI->BuyButton->Owner()));
  for (const Ref<store>& car : gamemanager::storeList) BuyCar(*car);
  BuyOffices();
  BuyLevels();
  BuyUpgrades();
}

/// Each car carries its own good, so that the train makes all eight.
void Player::BuyCar(store& car) {
  if (car.storeUnlocked || !gamemanager::CanBuy(car.customStoreCost)) return;
  if (!hand_.TryTap(hand_.ScrollTo(car.StoreUI->BuyCarBtn->Owner()))) return;
  hand_.Wait(1);
  Buy("CarTile_" + ToLower(car.DefaultProductName));
  hand_.Wait(1);
}

void Player::SetBuyMultiplier(int levels) {
  while (gamemanager::currentBuyMultiplier != levels) hand_.Tap("MultiplierButton");
}

void Player::BuyLevels() {
  for (const int levels : {kMax, 100, 10}) {
    for (const Ref<store>& car : OwnedCars()) {
      while (WantsLevels(*car, levels)) {
        SetBuyMultiplier(levels);
        if (!TryBuy(hand_.ScrollTo(car->StoreUI->BuyButton->Owner()))) break;
      }
    }
  }
}

void Player::BuyUpgrades() {
  const auto cars = OwnedCars();
  if (std::ranges::none_of(cars, [](auto& car) { return WantsUpgrade(*car); })) return;
  Open("UpgradesButton");
  for (const Ref<store>& car : cars) {
    while (WantsUpgrade(*car)) {
      if (!TryBuy(hand_.ScrollTo(car->StoreUpgrade->UpgradeButton_Holder->Owner()))) break;
    }
  }
  hand_.CloseAll();
}

void Player::BuyOffices() {
  if (!CanBuyOffice()) return;
  Open("CompanyButton");
  const auto& offices = gamemanager::officeList;
  while (CanBuyOffice()) {
    const auto next = std::ranges::find(offices, false, &Office::OfficeBought) - offices.begin();
    while (gamemanager::officeIndex < next) hand_.Tap("NextOfficeButton");
    while (gamemanager::officeIndex > next) hand_.Tap("PreviousOfficeButton");
    Buy("BuyOfficeBtn");
  }
  hand_.CloseAll();
}

/// Every level adds as much to the arrivals' multiplier, so the cheapest goes first.
void Player::PromoteManagers() {
  const auto cars = OwnedCars();
  Open("ManagersButton");
  while (true) {
    const store& car =
        **std::ranges::min_element(cars, {}, [](auto& each) { return each->EnergyConsumption; });
    if (car.EnergyConsumption >= SpareEnergy()) break;
    if (car.CurrentUpgradeMultiplier >= store::MAX_Manager_Upgrade) break;
    if (!TryBuy(hand_.ScrollTo(car.StoreUI->ManagerButton->Owner()))) break;
    diary_.Reach("a manager promoted");
  }
  hand_.CloseAll();
}

/// A station only betters its own market, so one a week is enough.
void Player::BuyStation() {
  constexpr double kPrice = 100;
  if (SpareEnergy() < kPrice || gamemanager::BoughtStationCount >= diary_.Days() / 7 - 1) return;
  hand_.CloseAll();
  if (!hand_.TryTap("BuyStationButton")) return;
  Buy("ReminderMainButton");
  diary_.Reach("a station bought");
}

/// As the game advises: once the sale at least doubles the income.
void Player::SellShares() {
  const double gain =
      (1 + gamemanager::ShareholderFactorAfterNextSale()) / (1 + gamemanager::ShareholderFactor());
  if (gain < 2) return;
  Open("CompanyButton");
  hand_.Tap("SharesTab");
  hand_.Tap("SellSharesButton");
  hand_.Tap("ReminderMainButton");
  if (gamemanager::BoughtOfficesCount == 0) diary_.NoteShareSale(gain);
  hand_.CloseAll();
}

}  // namespace rv
