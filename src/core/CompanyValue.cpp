// What the company is worth: eight parts, most of them reckoned in single precision.

#include "core/Factory.h"
#include "core/FactoryUpgrade.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// The value of the offices, factories or stations in the list that the company owns.
template <class List, class Owned>
double HoldingsValue(const List& list, Owned owned) {
  // The value grows with the cube of the count: one holding is worth 10 million, three are worth
  // 270 million.
  const auto count = static_cast<float>(std::ranges::count_if(list, owned));
  return count * count * count * 10'000'000.0f;
}

}  // namespace

void gamemanager::CheckCompanyValue() {
  using enum UIManager::State;
  const UIManager::State screen = UIManager::CurrentState;
  // On other screens CompanyValue keeps its last figure, which may be out of date.
  if (screen == Managers || screen == Upgrades || screen == Company) {
    CompanyValue = CalculateCompanyValue();
  }
}

double gamemanager::CalculateCompanyValue() {
  TrainValue = CalculateTrainValue();
  OfficesValue = CalculateOfficeValue();
  FactoriesValue = CalculateFactoriesValue();
  FactoryValue = CalculateSoloFactoryValue();
  StationsValue = CalculateStationValue();
  StaffValue = CalculateStaffValue();
  ShareholdersValue = CalculateShareHoldersValue() / 10;
  TotalDistanceValue = CalculateTotalDistanceValue();
  // Called once the eight parts are stored but before the total exists, since the caller assigns
  // the returned value.
  UIManager::instance->UpdateCompanyValue();
  const double sum = TrainValue + OfficesValue + FactoriesValue + FactoryValue + StationsValue +
                     StaffValue + ShareholdersValue + TotalDistanceValue;
  return sum * FleetManager::fleetRewardCardBonusNameList.at("Company Value Bonus");
}

// Multiplies two sums over the unlocked cars. Multipliers of 1 and 2 with levels of 10 and 20 give
// 3 * 30 * 30 = 2700, so a level gained on one car raises the worth of them all.
double gamemanager::CalculateTrainValue() {
  double multipliers = 0;
  double levels = 0;
  for (const Ref<store>& car : storeList) {
    if (!car->storeUnlocked) continue;
    multipliers += car->currentMultiplier;
    levels += car->storeCount;
  }
  return multipliers * (levels * levels);
}

double gamemanager::CalculateOfficeValue() {
  return HoldingsValue(officeList, &Office::OfficeBought);
}

double gamemanager::CalculateFactoriesValue() {
  return HoldingsValue(factoryList, [](const auto& factory) { return factory->factoryUnlocked; });
}

double gamemanager::CalculateSoloFactoryValue() {
  float levels = 0;
  for (const Ref<Factory>& factory : factoryList) {
    // An unlocked factory may have no upgrades attached, and then adds no levels.
    if (factory->factoryUnlocked && factory->FactoryUpgrades) {
      levels += static_cast<float>(factory->FactoryUpgrades->FactoryLevel());
    }
  }
  // Levels are summed before squaring: factories at levels 2 and 3 give 25 * 2 million = 50
  // million, plus 10,000 for each unit of energy spent.
  return Calculations->EnergySpent * 10'000.0f + levels * levels * 2'000'000.0f;
}

double gamemanager::CalculateStationValue() {
  return HoldingsValue(stationList, &rv::Station::StationBought);
}

// Goes by the square of the energy spent: 100 units make 1 million.
double gamemanager::CalculateStaffValue() {
  return Calculations->EnergySpent * Calculations->EnergySpent * 100.0f;
}

double gamemanager::CalculateShareHoldersValue() { return activeShareholders; }

double gamemanager::CalculateTotalDistanceValue() {
  return Calculations->finalTotalDistance * 10.0f;
}

}  // namespace rv
