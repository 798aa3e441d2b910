/*
 * Checks what a running car yields in money and goods, both while the game is open and over an
 * absence. The round figures of the fixture make the sums easy to follow: a level earns 50 a
 * cycle, and a cycle lasts 6 seconds. In the second half, HalfGoods sets up a car and a trip, and
 * Relaunch with a number of seconds plays the time away.
 */
#include "CarFixture.h"
#include "fleet/CEOManager.h"
#include "platform/widgets/Controls.h"

namespace rv {
namespace {

using CarProduction = CarFixture;

TEST_F(CarProduction, ProfitMultipliesEveryFactorAndTheSliderSplitsIt) {
  store& car = Locomotive();
  car.storeCount = 10;
  car.currentMultiplier = 3;
  car.CurrentUpgradeMultiplier = 2;
  gamemanager::activeShareholders = 4;
  gamemanager::ShareholderMultiplier = 0.25f;
  Bonus("Total Income Bonus") = 1.5;
  CEOManager::Instance->ceoIncomeBonus = 1;
  // Four shareholders at 0.25 give the factor 1 + 1 = 2, and the CEO bonus of 1 gives the last 2.
  // The product is 18,000, of which a slider at 25 leaves 13,500 as money.
  EXPECT_DOUBLE_EQ(car.CalculateStoreProfit(), 50 * 10 * 3 * 2 * 2 * 1.5 * 2);

  game.Do("tap StockButton\nwait 0.5\nslide \"Stock_Zeradu Rodo/PercentageSlider\" 25");
  EXPECT_DOUBLE_EQ(car.CalculateStoreProfit(), 13'500);
  // $4,500 of gold at $50,000 a unit, 600 times an hour.
  EXPECT_EQ(game.Read("Stock_Zeradu Rodo/CraftedItemAmt").substr(0, 2), "54");
}

TEST_F(CarProduction, ACyclePaysOnceItsTimeHasPassedAndOnlyAfterTheFirstTap) {
  SetBalance(200);
  game.Wait(7);
  EXPECT_EQ(Balance(), 200);
  game.Tap("Zeradu Rodo/BuyButton");
  game.Wait(5.8);
  // The tap buys level 2 for 125 and starts the cycle, which pays 2 * 50 after 6 seconds.
  EXPECT_EQ(Balance(), 75);
  game.Wait(0.4);
  EXPECT_EQ(Balance(), 175);
}

TEST_F(CarProduction, GoodsReachTheStocksFromTheSecondLevelOn) {
  Locomotive()._percentageSlider->SetValue(100);
  const double balance = Balance();
  Run(Locomotive(), 1);
  game.Wait(6.3);
  // Level 1 turns 50 into 0.001 gold at 50,000 a unit. It counts here but not in the stock; level
  // 2 adds 0.002 to both.
  EXPECT_DOUBLE_EQ(gamemanager::RewardStocks(), 0.001);
  EXPECT_EQ(gamemanager::StockOf("gold"), 0);
  Locomotive().storeCount = 2;
  game.Wait(6.1);
  EXPECT_DOUBLE_EQ(gamemanager::RewardStocks(), 0.003);
  EXPECT_DOUBLE_EQ(gamemanager::StockOf("gold"), 0.002);
  EXPECT_EQ(Balance(), balance);
}

class CarTimeAway : public CarFixture {
 protected:
  /// $250 and 0.005 gold every 6 s, on a trip with that many seconds left.
  static void HalfGoods(float tripLeft) {
    Run(Locomotive(), 10);
    Locomotive()._percentageSlider->SetValue(50);
    Locomotive().currentTimer = 2;
    gamemanager::Calculations->SetTrainTimeRemaining(tripLeft);
  }
};

TEST_F(CarTimeAway, AShortAbsenceOnlyMovesTheCycleOn) {
  HalfGoods(600);
  game.Relaunch(4);
  // Four seconds away move the cycle on by three.
  EXPECT_NEAR(Locomotive().currentTimer, 5, 0.1);
  EXPECT_EQ(gamemanager::idleProfitsForDisplay, 0);
}

TEST_F(CarTimeAway, PaysProRataUntilTheTrainArrives) {
  HalfGoods(600);
  game.Relaunch(3600);
  // The trip ends after 600 of the 3600 seconds: 100 cycles at 250, and 0.5 gold.
  EXPECT_NEAR(gamemanager::idleProfitsForDisplay, 25'000, 1);
  game.Wait(2.1);
  EXPECT_NEAR(gamemanager::StockOf("gold"), 0.5, 1e-4);
}

TEST_F(CarTimeAway, WithoutAManagerOnlyTheRunningCycleIsPaid) {
  HalfGoods(600);
  Locomotive().managerUnlocked = false;
  game.Relaunch(100);
  EXPECT_EQ(gamemanager::idleProfitsForDisplay, 250);
}

TEST_F(CarTimeAway, ACycleSavedExactlyAtItsEndGoesOn) {
  HalfGoods(600);
  Locomotive().currentTimer = Locomotive().storeTimer;
  game.Relaunch(61);
  const double balance = Balance();
  game.Wait(6.5);
  EXPECT_GT(Balance(), balance);
}

TEST_F(CarTimeAway, GoodsThatAreStillToArriveSurviveASaveAndArriveOnce) {
  HalfGoods(600);
  game.Relaunch(120);
  game.Relaunch();
  game.Wait(2.1);
  // Twenty cycles bring 0.1. The tolerance is about one cycle's goods, so goods lost or counted
  // twice would still show.
  EXPECT_NEAR(gamemanager::StockOf("gold"), 0.1, 0.0051);
}

}  // namespace
}  // namespace rv
