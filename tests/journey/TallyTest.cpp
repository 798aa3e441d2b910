/*
 * Checks the reward panel of an arrival: how the total is built, shown, collected and kept across
 * restarts. The tests that need a full total set up a trip to Paris with known figures, bring the
 * train in with Arrive, let the count run through and then measure what a collect adds to the
 * balance. The figures are shared static state of gamemanager, set between the departure and the
 * arrival.
 */
#include "core/store.h"
#include "journey/Trip.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

class Tally : public Trip {
 protected:
  /// 45 km to Paris, whose bonus is 8, with 5 levels bought, 30 owned and 50,000 goods made.
  void TravelToParis() {
    DepartOnRoute(2);
    store& engine = *gamemanager::storeList.front();
    engine.storeUnlocked = true;
    engine.storeCount = 30;
    engine.CurrentManagerLevel = 3;
    // With the 30 owned this makes 35 levels, at 2,500 each: the $87.50K on the panel.
    gamemanager::SetUpgradeClick(5);
    gamemanager::SetRewardStocks(50000);
  }

  /// Times the levels' 3, the manager's 5 and the station's 8.
  static constexpr double kParisTotal = (45 * 1000 + 35 * 2500 + 5) * 3 * 5 * 8;

  double Collect(const std::string& button = "CollectButton") {
    const double before = gamemanager::currentBalance;
    game.Tap(button);
    return gamemanager::currentBalance - before;
  }
};

TEST_F(Tally, AddsThreeFiguresAndAppliesFourMultipliers) {
  TravelToParis();
  // 2,000 shares at 0.001 make a multiplier of 2, on a base of 132,505 x 120 = 15,900,600.
  gamemanager::activeShareholders = 2000;
  gamemanager::ShareholderMultiplier = 0.001f;
  Arrive();
  EXPECT_EQ(game.Read("RewardsPanel/Frame/Title"), "Paris");
  EXPECT_EQ(game.Read("DistanceCount"), "45.0 KM");
  EXPECT_EQ(game.Read("LevelsCount"), "35");
  EXPECT_EQ(game.Read("GoodsCount"), "50K");
  game.Wait(4.7);
  EXPECT_FALSE(game.finger().Sees("CollectButtonText"));
  game.Wait(0.3);
  // The counts have gone into the money, and no row ends on a count of nothing.
  for (const char* count : {"DistanceCount", "LevelsCount", "GoodsCount"}) {
    EXPECT_FALSE(game.finger().Sees(count)) << count;
  }
  EXPECT_EQ(game.Read("LevelsMoney"), "$87.50K");
  EXPECT_EQ(game.Read("SharesMultiplier"), "X 2");
  // The float 0.001f lies slightly above 0.001, which on 31.8 million can come to about 1.5, so
  // the tolerance has to be wider than 1.
  EXPECT_NEAR(Collect(), kParisTotal * 2, 3);
  EXPECT_FALSE(UIManager::instance->RewardsPanel->Active());
  EXPECT_NEAR(gamemanager::UpgradeClick(), 0, 0.01);
  EXPECT_NEAR(gamemanager::RewardStocks(), 0, 0.01);
}

TEST_F(Tally, AFewShareholdersDoNotShrinkIt) {
  TravelToParis();
  // 200 x 0.001 is 0.2, and a factor below 1 is not applied: the total stays 15,900,600.
  gamemanager::activeShareholders = 200;
  gamemanager::ShareholderMultiplier = 0.001f;
  Arrive();
  game.Wait(6);
  EXPECT_NEAR(Collect(), kParisTotal, 1);
}

TEST_F(Tally, MoneyStopsShortOfInfinity) {
  TravelToParis();
  gamemanager::SetRewardStocks(1e180);
  gamemanager::activeShareholders = 1e147;
  // Starting at 9e299 lets the payout push both sums past 1e300, where they are held.
  gamemanager::currentBalance = gamemanager::lifeTimeEarnings = 9e299;
  Arrive();
  game.Wait(6);
  EXPECT_EQ(CalculationScript::TotalRewards(), 1e300);
  Collect();
  EXPECT_EQ(gamemanager::currentBalance, 1e300);
  EXPECT_EQ(gamemanager::lifeTimeEarnings, 1e300);
}

TEST_F(Tally, TheLongestFiguresFitThePanel) {
  TravelToParis();
  gamemanager::SetRewardStocks(9.9999e47);
  gamemanager::activeShareholders = 9e20;
  Arrive();
  for (int look = 0; look < 12; ++look) {
    EXPECT_THAT(game.Overflowing(), testing::IsEmpty());
    game.Wait(0.5);
  }
  EXPECT_EQ(gamemanager::RewardStocks(), 0);
}

TEST_F(Tally, TheRateForAKilometreRisesAt50And1000) {
  const std::tuple<float, const char*, double> cases[] = {
      {49.9f, "x $1k", 1e3}, {50, "x $25k", 25e3}, {999, "x $25k", 25e3}, {1000, "x $500k", 5e5}};
  UIManager::instance->onShowRewards();
  for (const auto& [travelled, text, rate] : cases) {
    // The total distance picks the rate, but the trip's own 30 km are what is paid: 30 x 25,000 =
    // 750,000 in the second row.
    journey().finalTotalDistance = travelled;
    journey().TempSelectedStationTrainDistance = 30;
    journey().CalculationScript_CountRewards();
    game.Wait(1.1);
    EXPECT_EQ(game.Read("DistanceRate"), text);
    EXPECT_EQ(journey().FinalDistanceReward, 30 * rate);
  }
}

TEST_F(Tally, OneHeldBackByTheWelcomeScreenCountsEverythingOnce) {
  TravelToParis();
  UIManager::instance->onLoadGame();
  Arrive();
  game.Wait(1);
  EXPECT_FALSE(UIManager::instance->RewardsPanel->Active());
  UIManager::instance->onClickManager();
  game.Wait(6);
  EXPECT_NEAR(Collect(), kParisTotal, 1);
}

TEST_F(Tally, ARestartBeforeTheCollectOffersItAgainAndOneAfterDoesNot) {
  TravelToParis();
  Arrive();
  // Each wait starts anew after a relaunch, so the restarts hit different moments of the count,
  // the last one after it has finished.
  for (const double seconds : {0.5, 1.5, 3.3, 4.2, 6.0}) {
    game.Wait(seconds);
    game.Relaunch();
  }
  game.Wait(6);
  EXPECT_NEAR(Collect(), kParisTotal, 1);
  game.Relaunch();
  game.Wait(6);
  EXPECT_FALSE(UIManager::instance->RewardsPanel->Active());
}

TEST_F(Tally, ACollectPaysTheWholePartOfAnyTotalOnce) {
  UIManager& ui = *UIManager::instance;
  // The fraction goes before the video's fivefold is applied: 1234 x 5 = 6170, not 6174. 0x1p100
  // is beyond a 64-bit integer, so the whole part has to be taken in floating point.
  const std::tuple<double, bool, double> cases[] = {
      {1234.9, false, 1234}, {1234.9, true, 6170}, {0x1p100, true, 5 * 0x1p100}};
  for (const auto& [total, video, paid] : cases) {
    gamemanager::currentBalance = 0;
    ui.onShowRewards();
    CalculationScript::SetTotalRewards(total);
    video ? ui.onCloseRewardsX2() : ui.onCloseRewards();
    ui.onCloseRewardsX2();
    EXPECT_EQ(gamemanager::currentBalance, paid);
  }
}

}  // namespace
}  // namespace rv
