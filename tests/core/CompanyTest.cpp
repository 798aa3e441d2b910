/*
 * Checks the company screen and what lies behind it: the value of the company, offices, stations,
 * the sale of shares, a full reset and the list of contracts. The fixture starts a game past the
 * tutorial and gives short access to the journey and the cars. Tests write state straight into the
 * shared game manager, then open the screen or tap through it and compare both the figures and the
 * text shown. Where a button is gone or closed, the purchase is called directly to show that
 * nothing is charged.
 */
#include <gmock/gmock.h>

#include "core/Factory.h"
#include "core/FactoryUpgrade.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Controls.h"
#include "support/TestGame.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

using hub = gamemanager;

// The game is launched in the constructor, so each test begins with a fresh one and may change the
// shared state freely.
class CompanyTest : public testing::Test {
 protected:
  CompanyTest() { game.LaunchPastTutorial(); }

  static CalculationScript& Journey() { return *hub::Calculations; }
  static store& Car(int place) { return *hub::storeList.at(place); }
  void Open() { game.Do("tap CompanyButton\nwait 0.4"); }
  bool Sees(const std::string& target) { return game.finger().Sees(target); }

  TestGame game;
};

TEST_F(CompanyTest, TheValueIsTheSumOfEightPartsTimesTheBonus) {
  Car(0).storeCount = 10;
  Car(1).storeUnlocked = true;
  Car(1).storeCount = 5;
  Car(1).currentMultiplier = 3;
  // This car is not unlocked by the test, and its seven levels add nothing to the train's value.
  Car(2).storeCount = 7;
  hub::officeList[0].OfficeBought = hub::officeList[5].OfficeBought = true;
  for (const int city : {1, 2, 3}) hub::stationList[city].StationBought = true;
  hub::factoryList[0]->FactoryUpgrades->SetFactoryLevel(3);
  Journey().EnergySpent = 50;
  Journey().finalTotalDistance = 7.5;
  hub::activeShareholders = 40;
  FleetManager::fleetRewardCardBonusNameList.at("Company Value Bonus") = 2;
  hub::CustomLoad(1);
  EXPECT_EQ(hub::CompanyValue, 0) << "no screen shows it yet";

  Open();
  // The train's 900 fits 15 levels squared, 225, times the multipliers 1 + 3. Fifty energy spent
  // count 5,000 each, 40 shareholders a tenth each, and 7.5 of distance ten times over. The parts
  // come to 378,750,979, which the bonus doubles to the $757.50 Million shown.
  EXPECT_EQ(hub::CompanyValue, 2 * (900 + 80e6 + 10e6 + 18.5e6 + 270e6 + 250e3 + 4 + 75));
  for (const auto& [label, text] : {std::pair{"CompanyValue", "$757.50 Million"},
                                    {"TrainValue", "$900.00"},
                                    {"OfficesValue", "$80 Million"},
                                    {"FactoriesValue", "$10 Million"},
                                    {"MachineryValue", "$18.50 Million"},
                                    {"StationsValue", "$270 Million"},
                                    {"StaffValue", "$250K"},
                                    {"ShareholdersValue", "$4.00"},
                                    {"DistanceValue", "$75"}}) {
    EXPECT_EQ(game.Read(label), text);
  }
}

TEST_F(CompanyTest, HoldingsAreValuedInSinglePrecisionAndLevelsDoNotOverflow) {
  for (Office& office : hub::officeList) office.OfficeBought = true;
  // This is 128 below 21,970,000,000. At this size neighbouring single precision values lie 2,048
  // apart, so the round sum cannot be held.
  EXPECT_EQ(hub::CalculateOfficeValue(), 21'969'999'872);
  Car(0).storeCount = 100'000;
  // 100,000 squared is 1e10, far beyond a 32-bit integer, so the levels must be widened before
  // they are multiplied.
  EXPECT_EQ(hub::CalculateTrainValue(), 1e10);
}

TEST_F(CompanyTest, TheManagersAndUpgradesScreensOpenWithTheirPart) {
  Journey().EnergySpent = 50;
  Car(0).storeCount = 10;
  game.Tap("ManagersButton");
  // Read before any wait, so the figure has to be there as soon as the screen opens.
  EXPECT_EQ(UIManager::instance->ManagersPanel_StaffValueText->text, "$250K");
  game.Do("wait 0.4\ntap CloseButton\nwait 0.4\ntap UpgradesButton");
  EXPECT_EQ(UIManager::instance->StoreUpgrades_TrainValueText->text, "$100.00");
}

TEST_F(CompanyTest, AnOfficeCostsByHowManyAreOwned) {
  // One short of the first office's price: the purchase must fail and explain itself.
  hub::currentBalance = 1e7 - 1;
  Open();
  EXPECT_FALSE(game.finger().CanTap("PreviousOfficeButton"));
  game.Do("tap NextOfficeButton\ntap BuyOfficeBtn\nwait 4.8");
  EXPECT_EQ(game.Read("OfficeNameText"), "Lisbon");
  EXPECT_TRUE(Sees("OfficeMoneyReminder"));
  EXPECT_EQ(hub::BoughtOfficesCount, 0);

  // Meeting the price exactly is enough, and leaves zero.
  hub::currentBalance = 1e7;
  game.Do("wait 0.3\ntap BuyOfficeBtn");
  EXPECT_FALSE(Sees("OfficeMoneyReminder"));
  EXPECT_EQ(hub::currentBalance, 0);
  EXPECT_TRUE(hub::officeList[1].OfficeBought);
  EXPECT_EQ(game.Read("OfficeBoughtText"), "Bought");
  EXPECT_FALSE(Sees("BuyOfficeBtn"));
  game.Tap("PreviousOfficeButton");
  // Another city now costs ten times as much, because one office is owned. The price does not
  // belong to the city.
  EXPECT_EQ(game.Read("OfficeCostText"), "$100 Million");
}

TEST_F(CompanyTest, AllThirteenOfficesCanBeBoughtAndNoMore) {
  hub::currentBalance = 1e51;
  Open();
  for (int i = 0; i < 13; ++i) {
    ASSERT_THAT(game.Overflowing(), testing::IsEmpty());
    game.Do("tap BuyOfficeBtn\nwait 0.1");
    // The last office has no next one, so the step is left out after the thirteenth purchase.
    if (i < 12) game.Do("tap NextOfficeButton\nwait 0.1");
  }
  EXPECT_FALSE(game.finger().CanTap("NextOfficeButton"));
  const double left = hub::currentBalance;
  // Called directly with plenty of money left, to show that an office already owned is not charged
  // again.
  hub::BuyOffice();
  EXPECT_EQ(hub::currentBalance, left);
  EXPECT_EQ(game.Read("OfficeCountText"), "Bought  \nOffices: 13");
  EXPECT_EQ(game.Read("OfficeNameText"), "Moscow");
}

TEST_F(CompanyTest, TheStationsOfficeButtonShowsThatCity) {
  Journey().CurrentStation = "Prague";
  game.Do("wait 1\ntap StationOfficeBtn\nwait 0.4");
  EXPECT_EQ(game.Read("OfficeNameText"), "Prague");
  EXPECT_EQ(hub::officeIndex, 6);
}

TEST_F(CompanyTest, AStationCostsAHundredEnergyOnce) {
  Journey().EnergyPoolStorage = 99.9f;
  // The first button asks, and the reminder's main button confirms. With a hair under 100 energy a
  // second reminder refuses, and the same button closes it.
  game.Do("wait 1\ntap BuyStationButton\nwait 0.4\ntap ReminderMainButton\nwait 0.4");
  EXPECT_THAT(game.Read("ReminderText"), testing::HasSubstr("enough energy"));
  game.Do("tap ReminderMainButton\nwait 0.4");
  EXPECT_FALSE(hub::CheckIfCurrentStationIsBought("Madrid"));

  Journey().EnergyPoolStorage = 100;
  game.Do("tap BuyStationButton\nwait 0.4\ntap ReminderMainButton\nwait 0.4");
  EXPECT_TRUE(hub::CheckIfCurrentStationIsBought("Madrid"));
  EXPECT_EQ(Journey().EnergyPoolStorage, 0);
  EXPECT_FALSE(Sees("BuyStationButton"));
  EXPECT_EQ(UIManager::CurrentState, UIManager::State::Main);
  Journey().EnergyPoolStorage = 100;
  // The button is gone by now, so a second purchase is tried directly. It must leave the energy
  // alone.
  hub::BuyStation();
  EXPECT_EQ(Journey().EnergyPoolStorage, 100);
}

TEST_F(CompanyTest, AShareSaleTakesWhatMoneyBoughtAndLeavesWhatEnergyDid) {
  hub::CustomLoad(1e9);
  for (const int place : {0, 1}) {
    store& car = Car(place);
    car.storeUnlocked = car.managerUnlocked = car.StartTimer = true;
    car.storeCount = 40;
    car.currentMultiplier = car.CurrentManagerLevel = 3;
    car.StoreUpgrade->SetCurrentUpgradeLevel(4);
    car._percentageSlider->SetValue(50);
  }
  hub::craftingPool.at("steel") = hub::craftingPool.at("tools") = 9;
  hub::stationList[0].StationBought = true;
  Open();
  // The second office is on show when the shares are sold, which matters for the last checks of
  // this test.
  game.Do("tap NextOfficeButton\ntap BuyOfficeBtn\ntap SharesTab\ntap SellSharesButton\nwait 0.4");
  // Closing the question must not sell anything.
  game.Do("tap ReminderCloseButton\nwait 0.4");
  EXPECT_EQ(hub::activeShareholders, 0);
  game.Do("tap SellSharesButton\nwait 0.4\ntap ReminderMainButton\nwait 0.4");

  EXPECT_EQ(hub::activeShareholders, 100);
  EXPECT_EQ(hub::currentBalance, 1000);
  // Two cars at level 40 shrink to a single one at level 1, and the value of the train to 1.
  EXPECT_EQ(hub::NumOfTrainLevels(), 1);
  EXPECT_EQ(hub::TrainValue, 1);
  EXPECT_FALSE(Car(0).StartTimer || Car(0).managerUnlocked || Car(1).storeUnlocked);
  EXPECT_EQ(Car(1)._profitSliderPerc, 0);
  // Manager levels and stations are paid for in energy and survive, unlike car levels, upgrades
  // and offices.
  EXPECT_EQ(Car(1).CurrentManagerLevel, 3);
  EXPECT_EQ(hub::StockOf("steel"), 0);
  EXPECT_EQ(hub::StockOf("tools"), 9);
  EXPECT_TRUE(hub::stationList[0].StationBought);

  hub::currentBalance = 1e7;
  game.Tap("BuyOfficeBtn");
  EXPECT_EQ(game.Read("OfficeNameText"), "Madrid") << "the office shown is the one bought";
  EXPECT_EQ(hub::BoughtOfficesCount, 1);
  EXPECT_TRUE(hub::officeList[0].OfficeBought && !hub::officeList[1].OfficeBought);
}

TEST_F(CompanyTest, AResetForgetsTheShareholdersToo) {
  hub::CustomLoad(1e9);
  hub::ProcessShareholders();
  // A key the game has no part in shows that the whole storage is emptied.
  Preferences::Current().SetInt("Anything", 1);
  hub::ResetGame();
  EXPECT_EQ(hub::lifeTimeEarnings + hub::totalShareholders + hub::activeShareholders, 0);
  EXPECT_FALSE(Preferences::Current().HasKey("Anything"));
}

TEST_F(CompanyTest, TheContractsTabListsTheAcceptedContracts) {
  Contracts& contract = *hub::AvailableContractsList.at(2);
  contract.DestinationStation = "Paris";
  // Products and rewards already in the contract are removed first, or they would appear next to
  // the ones loaded here.
  contract.ClearProducts();
  contract.ClearRewards();
  contract.LoadNewContractProduct("steel", 25);
  contract.LoadNewContractProduct("oil", 2500);
  contract.LoadNewContractReward(4e9, 6);
  contract.StartContract();
  Open();
  game.Tap("ContractsTab");
  EXPECT_FALSE(Sees("ValuesView"));
  // The third contract on offer takes the first row, since rows count accepted contracts.
  EXPECT_EQ(game.Read("Contract_0/Destination"), "Destination: Paris");
  EXPECT_EQ(game.Read("Contract_0/Reward"), "Reward: $4 Billion,  6 Energy ");
  EXPECT_EQ(game.Read("Contract_0/Cargo/CargoText"), "25 steel,  2.5K oil.");
  EXPECT_TRUE(Sees("Contract_1/EmptyContractSlot"));

  hub::SelectedContract = &contract;
  UIManager::instance->ShowContractDetails();
  // The details put no space after the comma, where the list puts two.
  EXPECT_EQ(game.Read("Contract_0/Reward"), "Reward: $4 Billion,6 Energy ");

  contract.CancelContract();
  game.Do("tap CloseButton\nwait 0.4\ntap CompanyButton\nwait 0.4");
  // The screen opens on the values again, although the contracts tab was the last one used.
  EXPECT_TRUE(Sees("ValuesView"));
  game.Tap("ContractsTab");
  EXPECT_TRUE(Sees("Contract_0/EmptyContractSlot"));
}

TEST_F(CompanyTest, TheLongestFiguresFit) {
  hub::totalShareholders = 1999.98e45;
  hub::activeShareholders = 999.99e45;
  Open();
  EXPECT_THAT(game.Overflowing(), testing::IsEmpty());
  // The second tab is measured after it has been opened, as its figures are not on show before.
  game.Do("tap SharesTab\nwait 0.3");
  EXPECT_THAT(game.Overflowing(), testing::IsEmpty());
}

}  // namespace
}  // namespace rv
