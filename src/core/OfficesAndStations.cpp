// Offices are bought with money, stations with energy.

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "ui/ReminderManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// Both the least the bank must hold and the amount taken from it; exactly 100 is enough.
constexpr float kStationEnergy = 100;

// Without enough money only the reminder is shown, and balance, flag and counter stay as they
// were. The event goes out last, so that listeners such as UIStore::CheckTrainSound run with the
// purchase already recorded.
void PayForOffice(Office& office, double price) {
  if (!gamemanager::CanBuy(price)) return UIManager::instance->ShowOfficeMoneyReminder();
  gamemanager::currentBalance -= price;
  office.OfficeBought = true;
  ++gamemanager::BoughtOfficesCount;
  gamemanager::OnBuyStation.Raise();
}

void OpenEnergyNotice() {
  ReminderManager::instance->OpenReminder(
      ReminderType::buyStation,
      "You don't have enough energy to buy this station. Come back when your bank holds 100.", "OK",
      "Close", 705, 325, {ReminderManager::Closer()}, [] { UIManager::instance->onShowMain(); });
}

}  // namespace

void gamemanager::SelectNextOffice() {
  if (officeIndex + 1 < std::ssize(officeList)) ++officeIndex;
  UIManager::instance->ShowOffice(officeIndex);
}

void gamemanager::SelectPreviousOffice() {
  if (officeIndex > 0) --officeIndex;
  UIManager::instance->ShowOffice(officeIndex);
}

void gamemanager::BuyOffice() {
  const auto marked = static_cast<int>(std::ranges::count_if(officeList, &Office::OfficeBought));
  const int bought = BoughtOfficesCount == 0 ? marked : BoughtOfficesCount;
  Office& office = officeList.at(officeIndex);
  // The price is keyed by how many offices are bought already, not by which one is chosen. A count
  // without a price buys nothing, and this test also keeps the lookup below from throwing.
  if (officeCostList.contains(bought) && !office.OfficeBought) {
    const double price = officeCostList.at(bought);
    PayForOffice(office, price);
    Log::Info("Number of office bought is: {} and price will be {}", bought, FormatGeneral(price));
  }
  CheckCompanyValue();
  UIManager::instance->ShowOffice(officeIndex);
}

void gamemanager::BuyStation() {
  Log::Info("Trying to buy: {}", Calculations->CurrentStation);
  // This refers to the entry in stationList itself, so setting StationBought below marks the real
  // station. An unknown name yields a blank one, which the empty-name test stops.
  rv::Station& station = GetStationToBuy(Calculations->CurrentStation);
  if (BoughtStationCount >= std::ssize(stationList) || station.StationBought ||
      station.StationName.empty()) {
    return Log::Info("Station Buying Due to incomplete requirements : {}", station.StationName);
  }
  if (Calculations->EnergyPoolStorage < kStationEnergy) {
    Log::Info("Station Buying transaction failed : {}", station.StationName);
    return OpenEnergyNotice();
  }
  Calculations->ReduceEnergyFromBank(kStationEnergy);
  station.StationBought = true;
  ++BoughtStationCount;
  OnBuyStation.Raise();
  Log::Info("Bought station : {}", station.StationName);
  UIManager::instance->EnableDisableBuyStationBtn();
  ReminderManager::instance->CloseReminderInstantly();
}

// A miss returns a shared blank station instead of failing. It is blanked again on each miss, so
// nothing written to it carries over to a later one. Callers may therefore read StationBought
// without checking that the name exists.
Station& gamemanager::GetStationToBuy(const std::string& station) {
  static rv::Station unknown;
  const auto found = std::ranges::find(stationList, station, &rv::Station::StationName);
  return found != stationList.end() ? *found : unknown = {};
}

bool gamemanager::CheckIfCurrentStationIsBought(const std::string& StationName) {
  return GetStationToBuy(StationName).StationBought;
}

}  // namespace rv
