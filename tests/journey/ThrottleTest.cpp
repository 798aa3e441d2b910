/*
 * Checks the throttle and the energy it burns, from the slider's bands to an empty tank and a
 * refill from the bank. The tests put known amounts into tank and bank, move a slider through the
 * game's finger, let time pass and compare what is left. The burn figures follow from one rate: at
 * 1.4 a tank of 100 lasts 450 seconds, so 45 seconds take 10.
 */
#include "fleet/FleetManager.h"
#include "journey/Trip.h"
#include "platform/widgets/Controls.h"

namespace rv {
namespace {

using Throttle = Trip;

TEST_F(Throttle, EachBandGivesItsNotchAndSpeedFactor) {
  struct Case {
    float value, notch;
    int factor;
  };
  // In single precision 0.7, 0.9 and 1.3 lie just below their bands; 1.45 is off the scale.
  const Case cases[] = {{0.6f, 1, 1}, {0.7f, 1, 1},  {0.75f, 2, 1}, {0.8f, 3, 1},
                        {0.9f, 3, 1}, {0.95f, 4, 2}, {1.0f, 5, 2},  {1.1f, 6, 3},
                        {1.2f, 7, 3}, {1.3f, 7, 3},  {1.4f, 8, 4},  {1.45f, 8, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(journey().SetMultiplier(c.value), c.notch) << c.value;
    EXPECT_EQ(journey().TrainSpeedMultiplier(), c.factor) << c.value;
  }
}

TEST_F(Throttle, WideOpenItQuadruplesTheClockAndBurnsATankIn450Seconds) {
  DepartOnRoute(3);
  OpenThrottle(1.4f, 100);
  EXPECT_EQ(game.Read("ThrottleText"), "8X");
  EXPECT_NEAR(journey().TimeRemaining, 450, 0.2);
  const float before = journey().TrainTimeRemaining();
  // The clock runs four times as fast, so 45 seconds take off 180.
  game.Wait(45);
  EXPECT_NEAR(before - journey().TrainTimeRemaining(), 180, 0.2);
  EXPECT_EQ(game.Read("EnergyText"), "90.0");
  EXPECT_NEAR(journey()._CameraSpeed, 30, 0.01);

  // A bonus of 2 halves the burning: the same 45 seconds now cost 5 instead of 10.
  FleetManager::fleetRewardCardBonusNameList.at("Train Engine") = 2;
  game.Wait(45);
  EXPECT_EQ(game.Read("EnergyText"), "85.0");
}

TEST_F(Throttle, ADryTankLocksAndClosesIt) {
  DepartOnRoute(3);
  // At 100 per 450 seconds, 0.2 lasts about 0.9 seconds, well within the wait.
  OpenThrottle(1.4f, 0.2f);
  game.Wait(5);
  EXPECT_EQ(journey().Multi(), 1);
  EXPECT_EQ(game.Read("TankNotice"), "Please Refill Your energy");
  EXPECT_EQ(game.Read("BankNotice"), "No energy in bank");

  for (const auto& seen : game.finger().Controls()) {
    if (seen.widget == journey().EnergyMultiplier.Get()) game.finger().TapAt(seen.rect.Centre());
  }
  EXPECT_EQ(journey().Multi(), 1);
  EXPECT_TRUE(game.finger().Sees("RefillEnergyReminderText"));
  EXPECT_TRUE(game.finger().Sees("EmptyBankReminderText"));
  game.Wait(4);
  EXPECT_FALSE(game.finger().Sees("RefillEnergyReminderText"));
}

TEST_F(Throttle, FillingStopsAtAFullTankOrAnEmptyBank) {
  struct Case {
    float bank, tank, bankAfter, tankAfter;
  };
  // The first row has room for only 10 of the 30; the second runs out of bank after 5.
  for (const Case& c : {Case{30, 90, 20, 100}, {5, 50, 0, 55}}) {
    journey().EnergyPoolStorage = c.bank;
    journey().SetEnergy(c.tank);
    game.Do("wait 0.1\nslide FillSlider 1\nwait 3");
    EXPECT_NEAR(journey().EnergyPoolStorage, c.bankAfter, 1e-3);
    EXPECT_NEAR(journey().Energy(), c.tankAfter, 1e-3);
    EXPECT_FALSE(journey().EnergyFillSlider->interactable);
    EXPECT_LT(journey().EnergyFillSlider->Value(), 0.01);
  }
}

TEST_F(Throttle, AFinishedFillDoesNotReplaceWhatIsBurntLater) {
  DepartOnRoute(3);
  journey().EnergyPoolStorage = 20;
  game.Do("wait 0.1\nslide FillSlider 1\nwait 3\nslide Throttle 1.4\nwait 45");
  // 20 filled less 10 burnt. A fill still at work would have put the tank back up.
  EXPECT_NEAR(journey().Energy(), 10, 0.1);
}

}  // namespace
}  // namespace rv
