#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "support/Saves.h"

namespace rv {
namespace {

CalculationScript& Journey() { return *gamemanager::Calculations; }

/// On the way to Paris with the throttle at that slider value. The locomotive has a manager and
/// makes 10 base profits every 10 s, half of it money and half gold.
Json OnTheWay(float throttle, float tripLeft, float energy) {
  const auto notch = static_cast<float>(CalculationScript::NotchAt(throttle));
  const float burnPerStep = 0.02f * notch * (100.0f / 3600);
  Json save = StoredSave("fresh");
  save.merge_patch({{"TrainIsOnStation", false},
                    {"TrainTimeRemaining", tripLeft},
                    {"SelectedStationTrainDistance", tripLeft * CalculationScript::kKmPerSecond},
                    {"SelectedStation", "Paris"},
                    {"CurrentStation", "Paris"},
                    {"CurrentBalance", 0},
                    {"EnergyMultiplierValue", throttle},
                    {"Multi", notch},
                    {"TrainSpeedMultiplier", std::max(1, static_cast<int>(notch / 2))},
                    {"Energy", energy},
                    {"DecreasingRate", burnPerStep},
                    {"TimeRemaining", energy / burnPerStep / 50}});
  save["StoreList"][0].merge_patch({{"StoreCount", 10},
                                    {"StoreTimer", 10},
                                    {"_profitSliderPerc", 50},
                                    {"StoreUnlocked", true},
                                    {"ManagerUnlocked", true},
                                    {"StartTimer", true},
                                    {"ProcessorStopped", false}});
  return save;
}

/// What the game holds now.
struct Outcome {
  double money = gamemanager::currentBalance;
  double goods = gamemanager::StockOf("gold") * gamemanager::UnitPriceOf("gold");
  float energy = Journey().Energy();
  float notch = Journey().Multi();
  float throttle = Journey().EnergyMultiplier->Value();
  /// The money that the locomotive makes in a second at the first notch.
  double moneyPerSecond = gamemanager::storeList[0]->baseStoreProfit / 2;
};

Outcome Away(const Json& save, double seconds) {
  TestGame game;
  LaunchWith(game, save, seconds);
  gamemanager::storeList[0]->SettleOfflineCrafts();
  return {};
}

Outcome Played(const Json& save, double seconds) {
  TestGame game;
  LaunchWith(game, save);
  game.Wait(seconds);
  return {};
}

// Play pays whole cycles, each a step late, at the notch in force when it ends; the absence pays
// every second. Hence the margin of a few hundredths.
TEST(TimeAway, NeverPaysMoreNorBurnsLessThanTheSameTimePlayed) {
  const struct {
    const char* what;
    float throttle, tripLeft, energy;
  } cases[] = {
      {"the train arrives", 1.4f, 1000, 100},
      {"the tank runs dry", 1.4f, 5000, 30},
      {"neither", 0.75f, 5000, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Json save = OnTheWay(c.throttle, c.tripLeft, c.energy);
    const Outcome away = Away(save, 400);
    const Outcome played = Played(save, 400);
    EXPECT_LE(away.money, played.money * 1.04);
    EXPECT_GE(away.money, played.money * 0.96);
    EXPECT_LE(away.goods, played.goods * 1.04);
    EXPECT_GE(away.goods, played.goods * 0.96);
    EXPECT_NEAR(away.energy, played.energy, 0.1);
  }
}

TEST(TimeAway, PaysOnlyUntilTheTrainReachesItsStation) {
  // At 8X the trip of 1000 s is over in some 280 s, most of them at 8X.
  const Json save = OnTheWay(1.4f, 1000, 100);
  const Outcome shortWhile = Away(save, 240);
  const double longWhile = Away(save, 2000).money;
  EXPECT_NEAR(shortWhile.money, shortWhile.moneyPerSecond * 8 * 239, 0.01);
  EXPECT_GT(longWhile, shortWhile.money);
  EXPECT_LT(longWhile, shortWhile.money * 1.05);
}

TEST(TimeAway, ALongerAbsenceNeverLeavesMoreInTheTank) {
  // At 2X a full tank lasts 1800 s; 42 s before the station, after 958, the throttle closes.
  const Json save = OnTheWay(0.75f, 1000, 100);
  const std::pair<double, float> cases[] = {
      {900, 50}, {990, 46.77f}, {1010, 46.77f}, {5000, 46.77f}};
  for (const auto& [seconds, energy] : cases) {
    EXPECT_NEAR(Away(save, seconds).energy, energy, 0.05) << seconds;
  }
}

TEST(TimeAway, ASavedBurnBelowNothingNeverFillsTheTank) {
  // The burn is only read from the file here; play works it out afresh at the first step.
  Json save = OnTheWay(0.75f, 1000, 50);
  save["DecreasingRate"] = -0.001f;
  EXPECT_FLOAT_EQ(Away(save, 600).energy, 50);
}

TEST(TimeAway, TheThrottleComesBackWhereTheAbsenceLeftIt) {
  const struct {
    const char* what;
    float throttle, tripLeft, energy;
    double away;
  } cases[] = {
      // At 8X 30 of energy last some 135 s; then the throttle slides down for 3 s.
      {"sliding as the tank runs dry", 1.4f, 5000, 30, 136.5},
      {"long after the tank ran dry", 1.4f, 5000, 30, 400},
      // At 2X the throttle closes 42 s before the station, after 958 s.
      {"sliding as the station nears", 0.75f, 1000, 100, 958.4},
      {"the tank and the trip last", 0.75f, 5000, 100, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Json save = OnTheWay(c.throttle, c.tripLeft, c.energy);
    const Outcome away = Away(save, c.away);
    const Outcome played = Played(save, c.away);
    EXPECT_EQ(away.notch, played.notch);
    EXPECT_NEAR(away.throttle, played.throttle, 0.02);
  }
}

TEST(TimeAway, TheTripGoesOnAtTheSpeedThatTheTankAllowed) {
  const struct {
    float throttle, tripLeft, energy, away, left;
  } cases[] = {
      // At 4X the train covers 2 s of its trip a second.
      {0.95f, 1000, 100, 300, 400},
      {0.95f, 1000, 100, 2000, 0},
      // Back before the stop: the arrival still plays whole.
      {0.6f, 1000, 0, 990, 20},
      // At 8X the tank is dry after 90 s, 360 s of the trip; then 1 s a second, after a slide.
      {1.4f, 1000, 20, 300, 427},
  };
  for (const auto& c : cases) {
    TestGame game;
    LaunchWith(game, OnTheWay(c.throttle, c.tripLeft, c.energy), c.away);
    EXPECT_NEAR(Journey().TrainTimeRemaining(), c.left, 0.1) << c.away;
  }
}

}  // namespace
}  // namespace rv
