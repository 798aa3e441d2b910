/*
 * Presses the buttons that offer a reward for a video, then either skips, interrupts or finishes
 * it, and compares energy, tickets or balance before and after. A finished video must pay once and
 * for its own button, and the other endings must pay nothing.
 */
#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "support/TestGame.h"

namespace rv {
namespace {

class Videos : public testing::Test {
 protected:
  void Skip(const std::string& button) {
    game.Do("tap " + button + "\nwait 3\ntap SkipVideoButton\nwait 0.5");
  }
  /// Long enough for the welcome-back offer, whose video starts 2 s after the press.
  void Watch(const std::string& button) { game.Do("tap " + button + "\nwait 8.5"); }
  static float Energy() { return gamemanager::Calculations->EnergyPoolStorage; }
  // Returns a copy, so a count taken before a video stays as it was when the pool changes.
  static auto Tickets() { return FleetManager::ticketsPool.at("normal"); }

  TestGame game;
};

// The skipped ticket video comes first, so a reward left pending by it would show up when the
// energy video finishes.
TEST_F(Videos, EachButtonPaysForItsOwnFinishedVideoAlone) {
  game.LaunchFrom("fresh");
  const auto tickets = Tickets();
  game.Do("wait 3\ntap FleetButton\nwait 2.5");
  Skip("TicketVideoButton");
  game.Tap("FleetButton");
  Watch("EnergyVideoButton");
  EXPECT_EQ(Energy(), 50);
  EXPECT_EQ(Tickets(), tickets);

  // The waits so far add up to 27.5 s, by which time a reminder covers the view and has to be
  // closed.
  game.Do("wait 10\ntap ReminderCloseButton\ntap FleetButton\nwait 0.5");
  Watch("TicketVideoButton");
  EXPECT_EQ(Energy(), 50);
  EXPECT_EQ(Tickets(), tickets + 1);
  EXPECT_FALSE(game.finger().CanTap("TicketVideoButton"));
}

TEST_F(Videos, AnInterruptedVideoPaysNothingAndAPaidOneStartsTheCooldown) {
  game.LaunchFrom("fresh");
  game.Do("wait 3\ntap EnergyVideoButton\nwait 1\nexpect VideoCountdown Reward in 5");
  EXPECT_FALSE(game.finger().CanTap("StationSelectorBtn"));
  game.Do("pause\nresume\nwait 7");
  EXPECT_EQ(Energy(), 0);

  Watch("EnergyVideoButton");
  // The button is still resting about 304.5 s after the press, 8.5 + 296, and is back 2 s later.
  game.Do("wait 296\ntap ReminderCloseButton");
  EXPECT_EQ(Energy(), 50);
  EXPECT_FALSE(game.finger().CanTap("EnergyVideoButton"));
  game.Wait(2);
  EXPECT_TRUE(game.finger().CanTap("EnergyVideoButton"));
}

TEST_F(Videos, TheArrivalOfferCollectsFiveTimesTheTotalOnce) {
  game.LaunchFrom("middle");
  game.Do("wait 1\ntap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 360");
  game.Do("tap ReminderCloseButton");
  const double before = gamemanager::currentBalance;
  const double total = std::floor(CalculationScript::TotalRewards());
  // With a total of zero the last check would pass without any payment.
  ASSERT_GT(total, 0);
  Skip("CollectVideoButton");
  EXPECT_EQ(gamemanager::currentBalance, before);
  Watch("CollectVideoButton");
  // Another finished video must not pay the arrival offer a second time.
  Watch("EnergyVideoButton");
  EXPECT_EQ(gamemanager::currentBalance, before + 5 * total);
}

TEST_F(Videos, TheWelcomeOfferPaysFourTimesTheIdleProfitOnce) {
  game.LaunchFrom("middle");
  game.Do("wait 1\ntap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 20");
  // The train has arrived by then, so nothing else is earned while the videos play.
  game.Relaunch(3600);
  game.Wait(3);
  const double before = gamemanager::currentBalance;
  const double idleProfit = gamemanager::idleProfitsForDisplay;
  ASSERT_GT(idleProfit, 0);
  Skip("WelcomeVideoButton");
  EXPECT_EQ(gamemanager::currentBalance, before);
  game.Tap("WelcomeVideoButton");
  EXPECT_FALSE(game.finger().CanTap("WelcomeVideoButton"));
  // Twice the time that one video is given, so a second payment would show in the balance.
  game.Wait(17);
  EXPECT_EQ(gamemanager::currentBalance, before + 4 * idleProfit);
  EXPECT_FALSE(game.finger().Sees("WelcomeVideoButton"));
}

}  // namespace
}  // namespace rv
