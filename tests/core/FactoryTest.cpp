/*
 * Checks how a factory turns two raw goods into a product, how it stops and resumes, and how it is
 * unlocked and improved. The fixture replaces the first factory's figures with small round ones
 * and silences the cars, so changes in stock and balance can be traced to the factory. Stocks and
 * balance live in the shared game manager. Production tests call Depart, because a finished cycle
 * yields nothing while the train stands at the station.
 */
#include <gmock/gmock.h>

#include "core/Factory.h"
#include "core/FactoryUpdater.h"
#include "core/FactoryUpgrade.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Image.h"
#include "support/TestGame.h"

namespace rv {
namespace {

/// The first factory makes 4 plastics of 10 oil and 10 coal every 2 seconds, and no car earns.
class FactoryTest : public testing::Test {
 protected:
  FactoryTest() {
    game.LaunchPastTutorial();
    for (const Ref<store>& car : gamemanager::storeList) car->baseStoreProfit = 0;
    Factory& factory = First();
    factory.RawProductOne = "Oil";
    factory.RawProductTwo = "Coal";
    factory.ProductOneMin = factory.ProductTwoMin = 10;
    factory.ProductOneAmount = factory.ProductTwoAmount = 10;
    factory.FinalProductBaseQuantity = 4;
    // Both are set because the cycle is worked out anew from the base when workshops are bought.
    factory.factoryTimer = factory.baseTimer = 2;
    factory.baseStoreProfit = 100;
  }

  static Factory& First() { return *gamemanager::factoryList.at(0); }
  static Factory& Second() { return *gamemanager::factoryList.at(1); }
  static double& Stock(const std::string& good) {
    // The pool's keys are in lower case while factories name goods with a capital. A good that is
    // not in the pool throws here instead of being added.
    return gamemanager::craftingPool.at(ToLower(good));
  }

  // The last call is a switch, so the factory has to be stopped beforehand; a running one would be
  // paused.
  void Start(double oil, double coal) {
    Stock("oil") = oil;
    Stock("coal") = coal;
    First().PauseOrResumeFactory();
  }
  void Depart() { game.Do("tap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 1.1"); }
  void Open(const Factory& factory) {
    game.Do("tap FactoriesButton\nwait 0.3\ntap \"Factory_" + factory.storeName + "\"");
  }

  TestGame game;
};

TEST_F(FactoryTest, ACycleMakesAFullOrAShortBatchAndPays) {
  struct Case {
    // Multiplier 2 asks for 20 of each good and makes 8. With 15 oil the batch shrinks to three
    // quarters: 15 of each are used and 6 are made. With 9.9, below the minimum of 10, nothing is
    // made or paid.
    float multiplier;
    bool linked;
    double oil, coal, oilLeft, coalLeft, made, paid;
  };
  constexpr Case kCases[] = {
      {1, true, 10, 25, 0, 15, 4, 150},   {2, true, 25, 40, 5, 20, 8, 150},
      {2, true, 15, 40, 0, 25, 6, 150},   {1, true, 9.9, 40, 9.9, 40, 0, 0},
      {1, false, 30, 30, 30, 30, 0, 150},
  };
  Depart();
  First().factoryCount = 3;
  // Half of 100 * 3 workshops is the 150 paid. The multiplier raises the goods but not the money.
  First()._profitSliderPerc = 50;
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.oil);
    First().SetCurrentUpgradeMultiplier(each.multiplier);
    // The link is not restored afterwards, so the case without it has to stay last.
    if (!each.linked) First().ProductTwoStore = nullptr;
    First().currentTimer = 0;
    Stock("plastics") = gamemanager::currentBalance = 0;
    Start(each.oil, each.coal);
    // The two waits lie on either side of the cycle's end at 2 seconds.
    game.Wait(1.9);
    EXPECT_EQ(Stock("plastics"), 0);
    game.Wait(0.4);
    EXPECT_EQ(Stock("oil"), each.oilLeft);
    EXPECT_EQ(Stock("coal"), each.coalLeft);
    EXPECT_EQ(Stock("plastics"), each.made);
    EXPECT_EQ(gamemanager::currentBalance, each.paid);
    // Stops the factory again, so that Start in the next round switches it on.
    First().PauseOrResumeFactory();
  }
}

TEST_F(FactoryTest, TheStatusStandsOnGreenOnlyWhileTheFactoryRuns) {
  const Plate& plate = *gamemanager::factoryUpdaterObj->PauseBtnBlinkingImage;
  Depart();
  Open(First());
  EXPECT_EQ(game.Read("FactoryState"), "Stopped");
  // Copied before the start, because the plate changes its colour in place.
  const Color stopped = plate.top;
  Start(100, 100);
  game.Wait(2.5);
  EXPECT_EQ(game.Read("FactoryState"), "Running");
  const Color running = plate.top;
  Stock("oil") = 0;
  game.Wait(2.5);
  EXPECT_THAT(game.Read("FactoryState"), testing::HasSubstr("Not Enough"));
  EXPECT_NE(plate.top, running);
  EXPECT_NE(plate.top, stopped);
}

TEST_F(FactoryTest, ALongStopYieldsOneBatchAndAPauseNone) {
  Start(100, 100);
  game.Wait(9);
  EXPECT_EQ(Stock("plastics"), 0);
  Depart();
  game.Wait(0.3);
  // The nine seconds at the station were enough for four cycles, yet one batch comes out on
  // departure.
  EXPECT_EQ(Stock("plastics"), 4);
  First().PauseOrResumeFactory();
  game.Wait(9);
  EXPECT_EQ(Stock("plastics"), 4);
}

TEST_F(FactoryTest, IsHeldExactlyWhileTheSellerScreenIsShown) {
  Start(100, 100);
  game.Tap("SellerButton");
  EXPECT_TRUE(First().ProcessorStopped);
  game.Tap("StockButton");
  EXPECT_FALSE(First().ProcessorStopped);

  game.Do("wait 0.5\ntap SellerButton");
  // Leaving the game on the seller screen must not carry the hold into the next launch.
  game.Relaunch();
  game.Wait(0.2);
  EXPECT_FALSE(First().ProcessorStopped);
}

TEST_F(FactoryTest, TimeAwayOnlyMovesThePositionInTheCycle) {
  struct Case {
    // One second of the absence is not counted. From 20, 11 seconds away lead to 30. After 96
    // seconds, 95 less a full cycle of 60 gives 35, without the saved 20. A single second changes
    // nothing, and a cycle saved at its end stays there.
    float away, saved, expected;
  };
  constexpr Case kCases[] = {{1, 20, 0}, {11, 20, 30}, {96, 20, 35}, {500, 60, 60}};
  First().factoryTimer = 60;
  First().StartTimer = true;
  for (const Case& each : kCases) {
    First().currentTimer = 0;
    First().CalculateIdleProfit(each.away, each.saved);
    EXPECT_EQ(First().currentTimer, each.expected) << each.away;
  }
}

TEST_F(FactoryTest, AnUnlockNeedsMoneyAndBothStocksAndLastsThroughARestart) {
  FactoryUpgrade& upgrade = *Second().FactoryUpgrades;
  const float multiplier = 1 + upgrade.upgradeMultiplier;
  // Without this the last check could not tell a restored multiplier from the plain 1.
  ASSERT_GT(multiplier, 1);
  Stock(Second().RawProductOne) = Second().ProductOneMinReq;
  // One unit short of the second good keeps the button closed, although the money is there.
  Stock(Second().RawProductTwo) = Second().ProductTwoMinReq - 1;
  gamemanager::currentBalance = upgrade.buyCost;
  Open(Second());
  EXPECT_FALSE(game.finger().CanTap("UnlockButton"));

  Stock(Second().RawProductTwo) += 1;
  gamemanager::currentBalance = upgrade.buyCost / 2;
  // The button cannot be tapped without the money, so the unlock is called directly to bring up
  // the warning.
  upgrade.UnlockFactory();
  game.Wait(0.3);
  EXPECT_TRUE(game.finger().Sees("UnlockButton/WarningText"));
  EXPECT_FALSE(game.finger().CanTap("UnlockButton"));

  gamemanager::currentBalance = upgrade.buyCost;
  game.Do("wait 0.3\ntap UnlockButton\nexpect FactoryState Stopped");
  EXPECT_EQ(gamemanager::currentBalance, 0);
  game.Relaunch();
  game.Wait(0.2);
  EXPECT_TRUE(Second().factoryUnlocked);
  EXPECT_EQ(Second().currentMultiplier, multiplier);
}

TEST_F(FactoryTest, LevelsNeedMoreThanTheirPriceAndARefusalSaysWhatIsLacking) {
  FactoryUpgrade& upgrade = *First().FactoryUpgrades;
  float& energy = gamemanager::Calculations->EnergyPoolStorage;
  // A balance equal to the price is refused here, unlike at the unlock; 1001 is accepted and
  // leaves 1.
  upgrade.upgradeFactoryCost = gamemanager::currentBalance = 1000;
  upgrade.upgradeFillerCost = energy = 100;
  Open(First());
  game.Do("tap UpgradeFillerButton\nwait 2\nexpect FactoryState Energy");
  // The second refusal comes 2 seconds after the first and must stay its full time of about 3
  // seconds, not be cleared when the first one's time is up.
  game.Do("tap UpgradeFactoryButton\nwait 2.8\nexpect FactoryState Money");
  game.Do("wait 0.3\nexpect FactoryState Stopped");

  gamemanager::currentBalance = 1001;
  energy = 101;
  game.Do("tap UpgradeFillerButton\ntap UpgradeFactoryButton");
  EXPECT_EQ(gamemanager::currentBalance, 1);
  EXPECT_EQ(energy, 1);
  // Together the two levels shorten the cycle from 2 to about 1.9 seconds and double the first
  // good needed from 10 to 20.
  EXPECT_EQ(First().factoryTimer, 2 / 1.05f);
  EXPECT_EQ(game.Read("FirstBatch"), "20");
  EXPECT_EQ(game.Read("UpgradeFactoryButtonText"), "$2K");
  EXPECT_EQ(game.Read("UpgradeFillerButtonText"), "105");
}

TEST_F(FactoryTest, WorkshopsAreBoughtAsFarAsTheMoneyGoesAndSetTheCycle) {
  Factory& factory = First();
  factory.baseStoreCost = 100;
  factory.storeMultiplier = 2;
  factory.storeTimerDivision = 4;
  gamemanager::currentBuyMultiplier = std::numeric_limits<int>::max();
  gamemanager::currentBalance = 1500;
  Open(factory);
  game.Tap("WorkshopButton");
  EXPECT_EQ(factory.factoryCount, 4);
  // Starting from one workshop, the next three cost 200, 400 and 800. The 100 left over cannot pay
  // the 1,600 for a fifth.
  EXPECT_EQ(gamemanager::currentBalance, 1500 - 200 - 400 - 800);
  // Four workshops with a division of 4 give one step, which halves the cycle of 2 seconds.
  EXPECT_EQ(factory.factoryTimer, 1);
  EXPECT_FALSE(game.finger().CanTap("WorkshopButton"));
}

TEST_F(FactoryTest, ABalanceAHairUnderThePriceOfWorkshopsIsNeverOverdrawn) {
  Factory& factory = First();
  factory.baseStoreCost = 100;
  factory.storeMultiplier = 1.07f;
  gamemanager::currentBuyMultiplier = std::numeric_limits<int>::max();
  for (int count = 1; count < 49; ++count) {
    factory.factoryCount = 1;
    // The largest balance below the price of that many workshops must buy one fewer and never drop
    // under zero.
    gamemanager::currentBalance = std::nextafter(factory.CostForXStores(count), 0);
    factory.BuyStores();
    EXPECT_EQ(factory.factoryCount, count) << count;
    EXPECT_GE(gamemanager::currentBalance, 0) << count;
  }
}

TEST_F(FactoryTest, FiguresBeyondSinglePrecisionStayFiniteAndFitTheScreen) {
  Depart();
  gamemanager::currentBalance = 9.9999e47;
  for (int level = 0; level < 130; ++level) First().FactoryUpgrades->UpgradeFactory();
  Start(9.999e47, 9.999e47);
  game.Wait(2.3);
  EXPECT_TRUE(std::isfinite(First().CurrentUpgradeMultiplier()));
  // The upper bound lies past 3.4e38, the most that single precision can hold, so the stock may
  // exceed it while the multiplier has to stay finite.
  EXPECT_THAT(Stock("plastics"), testing::AllOf(testing::Gt(1e38), testing::Lt(1e40)));
  First().factoryCount = 425;
  game.Tap("FactoriesButton");
  for (const Ref<Factory>& factory : gamemanager::factoryList) {
    // Each factory has to be selected to put its own figures on the screen before they are
    // measured.
    factory->SelectFactory();
    EXPECT_THAT(game.Overflowing(), testing::IsEmpty()) << factory->storeName;
  }
}

}  // namespace
}  // namespace rv
