#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/widgets/Layout.h"
#include "services/DailyRewards.h"
#include "services/TimedRewards.h"
#include "support/TestGame.h"

namespace rv {
namespace {

constexpr double kDay = 86400;

class Bonus : public testing::Test {
 protected:
  Bonus() {
    game.LaunchFrom("fresh");
    Open();
  }

  void Open() { game.Do("wait 0.5\ntap BonusButton\nwait 0.5"); }
  /// Ends the game with no chance to save.
  void ComeBackAfter(double seconds) {
    game.Kill();
    game.Relaunch(seconds);
    Open();
  }
  bool CanTap(const std::string& target) { return game.finger().CanTap(target); }
  /// As drawn: a layout places the banner for the next one.
  Rect Pixels(const std::string& name) {
    for (int layout = 0; layout < 2; ++layout) game.finger().Labels();
    return game.host.view.ToPixels().Bounds(CanvasRect(*Object::FindActive(name)));
  }
  Rect TitleOfBonus() {
    for (const Seen<Label>& label : game.finger().Labels()) {
      if (label.path.ends_with("BonusPanel/Frame/Title")) return label.rect;
    }
    throw std::runtime_error("no title");
  }
  bool Overlap(const Rect& one, const Rect& other) { return !one.Intersection(other).Empty(); }

  TestGame game;
};

TEST_F(Bonus, NeitherAKillNorAClockSetBackPaysADayTwice) {
  game.Tap("ClaimDailyButton");
  for (const double seconds : {0.0, -2 * kDay, 2 * kDay}) {
    ComeBackAfter(seconds);
    EXPECT_FALSE(CanTap("ClaimDailyButton")) << seconds;
    EXPECT_EQ(gamemanager::currentBalance, 13'000);
  }
  ComeBackAfter(kDay);
  EXPECT_EQ(game.Read("ClaimDailyButtonText"), "Claim day 2");
}

TEST_F(Bonus, ItsNoticeLeavesEveryLineOfTheScreenAndTheBalanceInSight) {
  game.Tap("ClaimDailyButton");
  game.Wait(0.5);
  const Rect notice = Pixels("Notice");
  EXPECT_FALSE(Overlap(notice, TitleOfBonus()));
  for (const Seen<Label>& label : game.finger().Labels()) {
    if (label.path.find("BonusPanel/") == std::string::npos) continue;
    EXPECT_FALSE(Overlap(notice, label.rect)) << label.path;
  }
  EXPECT_FALSE(Overlap(notice, Pixels("BalanceText")));
  // Nor does it keep a finger from the menu bar under it.
  EXPECT_TRUE(CanTap("StockButton"));
  // On the main view it comes back up, just below the top bar.
  game.Tap("BonusPanel/Frame/CloseButton");
  game.Wait(0.5);
  ASSERT_TRUE(game.finger().Sees("NoticeHeadline"));
  EXPECT_FALSE(Overlap(Pixels("Notice"), Pixels("BalanceText")));
  EXPECT_LT(Pixels("Notice").y, notice.y);
}

TEST_F(Bonus, AWeekPaysEachDayOnceAndThenStartsAgain) {
  for (int day = 1; day <= DailyRewards::kDays; ++day) {
    game.Tap("ClaimDailyButton");
    EXPECT_EQ(gamemanager::DailyRewardsObj->DaysClaimed(), day);
    // Missing a day loses nothing.
    game.host.clock->Advance(day == 3 ? 5 * kDay : kDay);
    game.Wait(0.5);
  }
  EXPECT_EQ(gamemanager::Calculations->EnergyPoolStorage, 40 + 80 + 200);
  EXPECT_EQ(gamemanager::StockOf("gold"), 5 + 5);
  EXPECT_EQ(game.Read("ClaimDailyButtonText"), "Claim day 1");
  game.Tap("ClaimDailyButton");
  EXPECT_EQ(gamemanager::DailyRewardsObj->DaysClaimed(), 1);
  EXPECT_FALSE(CanTap("ClaimDailyButton"));
}

TEST_F(Bonus, OneGiftIsPaidAsShownAndAllWaitForTheCooldown) {
  const Reward goods = gamemanager::TimedRewardsObj->rewards.at(1);
  EXPECT_EQ(game.Read("GiftCrafts/Amount"), goods.Text());
  game.Tap("TakeCrafts");
  // A clock set back, while the game runs or while it is closed, starts the wait again from there:
  // it never makes the wait longer than one.
  game.host.clock->Advance(-kDay);
  game.Wait(0.5);
  for (const double seconds : {0.0, -kDay, TimedRewards::kCooldownSeconds - 60}) {
    ComeBackAfter(seconds);
    EXPECT_FALSE(CanTap("TakeCash") || CanTap("TakeCrafts") || CanTap("TakeEnergy")) << seconds;
    EXPECT_LE(gamemanager::TimedRewardsObj->SecondsLeft(), TimedRewards::kCooldownSeconds);
    EXPECT_EQ(gamemanager::StockOf(goods.materialName), goods.reward);
  }
  ComeBackAfter(60);
  const double cash = gamemanager::TimedRewardsObj->rewards.at(0).reward;
  game.Tap("TakeCash");
  EXPECT_EQ(gamemanager::currentBalance, 1000 + cash);
}

}  // namespace
}  // namespace rv
