/*
 * Plays fleet trips through both the screen and the train objects: a length is chosen and
 * confirmed, a ticket picked, the trip started, waited out and claimed. Flags such as
 * timerHasBeenConfirmed and ticketHasBeenSelected are checked along with what the screen offers at
 * that stage. Further cases cover energy purchases, level progress and unlocking the next train.
 */
#include "fleet/FleetFixture.h"
#include "fleet/UIFleetTrain.h"

namespace rv {
namespace {

using Trips = FleetFixture;

TEST_F(Trips, ATripTakesItsTicketAndYieldsChestsByItsLength) {
  for (const auto& [hours, chests] : {std::pair{2, 1}, {6, 2}, {10, 3}}) {
    // The same train serves all three lengths, so the progress of the last round is cleared first.
    Train().ResetRewardProgress();
    FleetManager::AddTicket(TicketType::normal, 1);
    game.Do(Format("tap FleetTrain_1/Hours{}\nexpect ChestCount {}", hours, chests));
    game.Do("tap ConfirmTripButton\ntap StartTripButton");
    EXPECT_EQ(game.Read("NormalTicketCount"), "0");
    EXPECT_NEAR(Train().TrainRewardTime(), hours * 3600, 0.1);
    EXPECT_FALSE(game.finger().Sees("PossibleRewards"));
    Train().SetTrainRewardTime(0.5);
    // Claiming is tapped three times for one to three chests; taps beyond the last chest must add
    // none.
    game.Do("wait 0.6\ntap ClaimButton\ntap ClaimButton\nwait 1\ntap ClaimButton\nwait 1");
    EXPECT_EQ(std::ssize(Train().RewardChestList), chests);
  }
}

TEST_F(Trips, NothingStartsWithoutATicketOfTheChosenKind) {
  FleetManager::AddTicket(TicketType::normal, 1);
  game.Do("tap Hours6\ntap ConfirmTripButton\ntap GoldenTicketToggle");
  EXPECT_EQ(game.Read("TierName0"), "Tier 2");
  EXPECT_EQ(game.Read("TierOdds2"), "%5(1+)");
  // The one ticket in hand is normal, so a start with the golden toggle on is refused and gives no
  // level progress.
  game.Do("tap StartTripButton\nwait 0.3\ntap ReminderCloseButton\nwait 0.5");
  EXPECT_FALSE(Train().rewardTimerHasBeenStarted);
  EXPECT_EQ(FleetManager::instance->FMLevelProgress, 0);
  game.Do("tap GoldenTicketToggle\ntap StartTripButton");
  EXPECT_TRUE(Train().rewardTimerHasBeenStarted);
}

TEST_F(Trips, TheChosenTicketCanBeTakenBackAndChosenAgain) {
  FleetManager::AddTicket(TicketType::normal, 1);
  game.Do("tap Hours2\ntap ConfirmTripButton\ntap NormalTicketButton");
  EXPECT_FALSE(Train().ticketHasBeenSelected);
  EXPECT_FALSE(game.finger().Sees("StartTripButton"));
  EXPECT_FALSE(game.finger().Sees("Hours2"));
  // From the golden ticket the normal one is chosen, not taken back.
  game.Do("tap GoldenTicketToggle\ntap NormalTicketButton");
  EXPECT_TRUE(Train().ticketHasBeenSelected);
  EXPECT_EQ(Train().CurrentTicketType, TicketType::normal);
  EXPECT_FALSE(Train().FleetTrainUI->GoldenTicketToggle->IsOn());
  // With the normal ticket chosen, the first tap takes it back and the second chooses it again.
  game.Do("tap NormalTicketButton\ntap NormalTicketButton\ntap StartTripButton");
  EXPECT_TRUE(Train().rewardTimerHasBeenStarted);
}

TEST_F(Trips, OnlyOneTrainIsPreparedAtATimeAndItKeepsItsOdds) {
  Train(2).BuyTrain();
  game.Do("tap FleetTrain_2/Hours2\ntap ConfirmTripButton\ntap GoldenTicketToggle");
  // Choosing a length on train 1 undoes the confirmation and the golden choice of train 2.
  game.Tap("FleetTrain_1/Hours10");
  EXPECT_FALSE(Train(2).timerHasBeenConfirmed);
  EXPECT_FALSE(Train(2).FleetTrainUI->GoldenTicketToggle->IsOn());
  FleetManager::AddTicket(TicketType::normal, 1);
  EXPECT_EQ(game.Read("TierOdds0"), "%70");
}

TEST_F(Trips, ALongCountdownKeepsTime) {
  StartTrip(30);
  EXPECT_EQ(game.Read("FleetTrain_1/Countdown"), "01 days 06:00:00");
  game.Do("tap FleetPanel/Frame/CloseButton\nwait 100");
  EXPECT_NEAR(Train().TrainRewardTime(), 30 * 3600 - 100, 0.1);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; below an hour the hours are left out.
  EXPECT_EQ(UIFleetTrain::CountdownText(3725), "01:02:05");
  EXPECT_EQ(UIFleetTrain::CountdownText(65), "01:05");
}

TEST_F(Trips, ASpeedBonusCountsFromFivePercent) {
  // 0.96 is a gain of 4 percent and is ignored; 0.95 gives 7200 x 0.95 = 6840, so the bound itself
  // counts.
  for (const auto& [bonus, seconds] : {std::pair{0.96, 7200}, {0.95, 6840}, {0.9, 6480}}) {
    FleetManager::fleetRewardCardBonusNameList["Fleet Speed Bonus"] = bonus;
    StartTrip(2);
    EXPECT_NEAR(Train().TrainRewardTime(), seconds, 0.01);
  }
}

TEST_F(Trips, EnergyBuysTicketsAndHalvesTheTime) {
  Energy() = 149.5;
  game.Do("tap BuyGoldenTicket\nwait 0.3\ntap ReminderCloseButton\nwait 0.5");
  EXPECT_EQ(game.Read("GoldenTicketCount"), "0");
  // The two purchases and one halving take 210 of the 259. The 49 left do not pay for a second
  // halving, so 7200 seconds become 3600 and not 1800.
  Energy() = 259;
  game.Do("tap BuyGoldenTicket\ntap BuyNormalTicket");
  EXPECT_EQ(game.Read("GoldenTicketCount"), "1");
  EXPECT_EQ(game.Read("NormalTicketCount"), "2");
  StartTrip(2);
  game.Do("tap HalfTimerButton\ntap HalfTimerButton");
  EXPECT_NEAR(Train().TrainRewardTime(), 3600, 0.1);
  EXPECT_EQ(Energy(), 49);
}

TEST_F(Trips, FourStartsGiveExactlyOneLevelHoweverTheyAreTimed) {
  // A start is worth a quarter of a level: five in a row leave level 1 and 0.25, and the next
  // three reach exactly level 2, even with a relaunch straight after.
  for (int i = 0; i < 5; ++i) CompleteTrip(2);
  game.Wait(10);
  EXPECT_EQ(game.Read("FM_Level"), "1");
  EXPECT_EQ(FleetManager::instance->FMLevelProgress, 0.25);
  for (int i = 0; i < 3; ++i) CompleteTrip(2);
  game.Relaunch();
  EXPECT_EQ(FleetManager::instance->fmLevel, 2);
  EXPECT_EQ(FleetManager::instance->FMLevelProgress, 0);
}

TEST_F(Trips, TrainsAreUnlockedInTurnByOwningWhatTheyAskFor) {
  game.Do("wait 0.5\ntap BuyTrainButton\nwait 0.3");
  gamemanager::currentBalance = Train(2).RequirementCash;
  Energy() = Train(2).RequirementEnergy;
  // The button has to stay hidden until the last of the four goods is in stock. The cash is merely
  // owned, not paid, so the balance is the same afterwards.
  for (const char* good : {"steel", "wood", "coal", "oil"}) {
    EXPECT_FALSE(game.finger().Sees("UnlockTrainButton"));
    gamemanager::AddPoolCrafts(good, Train(2).RequirementCrafts);
  }
  game.Do("tap UnlockTrainButton\nwait 0.6");
  EXPECT_FALSE(Train(2).trainLocked);
  EXPECT_EQ(gamemanager::currentBalance, Train(2).RequirementCash);
  EXPECT_TRUE(game.finger().Sees("FleetTrain_3/BuyTrainButton"));
}

}  // namespace
}  // namespace rv
