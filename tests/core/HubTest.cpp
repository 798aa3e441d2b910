/*
 * Checks the rules of gamemanager that the main screen rests on: number formats, credits and
 * shareholders, the limit on bought levels, income per second and the arrival at a station. The
 * fixture launches a fresh game past its tutorial for each test. Most tests then set gamemanager's
 * static fields directly and call one function, while the last two of the income and arrival kind
 * also play through taps and waits.
 */
#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/CEOManager.h"
#include "journey/CalculationScript.h"
#include "support/TestGame.h"

namespace rv {
namespace {

class Hub : public testing::Test {
 protected:
  Hub() { game.LaunchPastTutorial(); }

  TestGame game;
};

TEST_F(Hub, NumbersAreShortenedByTheirRange) {
  using G = gamemanager;
  // The rows sit on the borders between ranges. 999,998 is still shortened to thousands and rounds
  // up to "$1,000K", 999,999 up to a million is written out in full, and a million starts the
  // named units. The largest row, 1.5e308, is close to the limit of a double.
  const struct {
    std::string (*format)(double);
    double value;
    const char* text;
  } cases[] = {
      {G::FormatNumber, 0.5, "0.5"},
      {G::FormatNumber, -20, "-20"},
      {G::FormatNumber, 999, "$999.00"},
      {G::FormatNumber, 1000, "$1.00K"},
      {G::FormatNumber, 12'000, "$12K"},
      {G::FormatNumber, 999'998, "$1,000K"},
      {G::FormatNumber, 999'999, "$999,999.00"},
      {G::FormatNumber, 999'999.5, "$999,999.50"},
      {G::FormatNumber, 1e6, "$1 Million"},
      {G::FormatNumber, 999.99e6, "$999.99 Million"},
      {G::FormatNumber, 1e9, "$1 Billion"},
      {G::FormatNumber, 2.5e45, "$2.50 Quattuordecillion"},
      {G::FormatNumber, 1.5e308, "$150 Uncentillion"},
      {G::FormatNumberWithOneDecimal, 2000, "$2.0K"},
      {G::FormatNumberWithOneDecimal, 2e6, "2.0 Million"},
      {G::FormatNumberWithoutCurrency, 0.4, "0"},
      {G::FormatNumberWithoutCurrency, 12e6, "12 Million"},
      {G::FormatNumberForCrafts, 12.004, "12"},
      {G::FormatNumberForCrafts, 998.999, "999.0"},
      {G::FormatNumberForCrafts, 999, "999.0"},
      {G::FormatNumberForCrafts, 2000, "2K"},
      {G::FormatNumberForCrafts, 2500, "2.5K"},
      {G::FormatNumberForCrafts, 3e6, "3.0 Million"},
      {G::FormatNumberWithoutDecimals, 2.6e6, "$3 Million"},
      {G::FormatNumberWithoutDecimalAndCurrency, 2400, "2K"},
      {G::FormatNumberForContractReward, 5400, "$5K"},
      {G::FormatNumberForContractReward, 5.4e6, "$5.40 Million"},
  };
  for (const auto& [format, value, text] : cases) EXPECT_EQ(format(value), text);
  // A zero part is dropped at the end of the text, but stays when another part follows it.
  EXPECT_EQ(G::TrimFractions("1D:00H", 4), "1D");
  EXPECT_EQ(G::TrimFractions("1D:00H:30M", 4), "1D:00H:30M");
  EXPECT_EQ(G::HexToColor("#59ff9b"), Color::Rgb(0x59FF9B));
  EXPECT_EQ(G::HexToColor("0xFFD8C380"), Color::Rgba(0xFFD8C380));
}

TEST_F(Hub, OnlyIncomeMakesShareholders) {
  // A new game's first $1,000 count too.
  gamemanager::CustomLoad(9'998'999);
  EXPECT_EQ(gamemanager::totalShareholders, 9);
  gamemanager::CustomLoad(-9'999'000);
  // Spending left the balance at 999 and the earnings untouched, so this single dollar completes
  // both the tenth million and the 1,000 that CanBuy is asked about.
  gamemanager::CustomLoad(1);
  EXPECT_EQ(gamemanager::totalShareholders, 10);
  EXPECT_TRUE(gamemanager::CanBuy(1000));
  EXPECT_FALSE(gamemanager::CanBuy(1000.01));
}

TEST_F(Hub, ShareholdersEnlargeARewardButNeverShrinkIt) {
  // With 0.25 for each shareholder, 3 make a factor of 0.75, which is raised to 1, 4 make exactly
  // 1, and 50 make 12.5, so 100 becomes 1,250.
  gamemanager::ShareholderMultiplier = 0.25;
  // A factor below 1, of a sale with few shareholders, counts as 1.
  for (const auto& [shareholders, reward] :
       {std::pair{0.0, 100.0}, {1, 100}, {3, 100}, {4, 100}, {50, 1250}}) {
    gamemanager::activeShareholders = shareholders;
    EXPECT_EQ(gamemanager::CalculateShareHolderBonus(100), reward) << shareholders;
  }
}

TEST_F(Hub, TheCapStopsACreditButNeverLowersABalance) {
  // The cap is 1e300. 9e299 plus 5e299 stops there, while a balance of 5e305, already above it, is
  // neither raised nor cut down by a credit and still pays a debit in full.
  const struct {
    double balance, amount, after;
  } cases[] = {{9e299, 5e299, 1e300}, {5e305, 100, 5e305}, {5e305, -1e304, 4.9e305},
               {1e300, 1e290, 1e300}, {1000, -250, 750},   {1000, 250, 1250}};
  for (const auto& [balance, amount, after] : cases) {
    gamemanager::currentBalance = gamemanager::lifeTimeEarnings = balance;
    gamemanager::CustomLoad(amount);
    EXPECT_DOUBLE_EQ(gamemanager::currentBalance, after) << balance << " " << amount;
    // Lifetime earnings obey the same cap but ignore debits.
    EXPECT_DOUBLE_EQ(gamemanager::lifeTimeEarnings, amount > 0 ? after : balance);
  }
}

TEST_F(Hub, EarningsPerSecondAreTheSumOfTheCarsRates) {
  store& engine = *gamemanager::storeList[0];
  engine.StartTimer = true;
  CEOManager::Instance->ceoIncomeBonus = 0.1;
  game.Do("tap StockButton\nwait 0.5\nslide \"Stock_Zeradu Rodo/PercentageSlider\" 50");
  gamemanager::CalculateEPS();
  // Guards the setup: unless part of the income really goes into crafting, the equality below
  // would not cover that case.
  ASSERT_TRUE(gamemanager::isCrafting);
  EXPECT_GT(engine.profitPerSecond, 0);
  // The total has to equal the car's own rate exactly, so neither the bonus nor the crafting share
  // may be applied a second time when summing.
  EXPECT_DOUBLE_EQ(gamemanager::earningsPerSecond, engine.profitPerSecond);
}

// Without an office the limit is level 50, so level 45 leaves 5 whatever is wanted. With 13
// offices the wish passes unchanged, and with 14 nothing may be bought. The rows with kMax also
// show that level plus wish must not be added in an int, where the sum would overflow.
TEST_F(Hub, OfficesLimitTheLevelsThatMayBeBought) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const struct {
    int offices, level, wanted, allowed;
  } cases[] = {{0, 45, 10, 5},  {0, 45, 5, 5},         {0, 50, 1, 0}, {0, 45, kMax, 5},
               {1, 45, 10, 10}, {13, 900, kMax, kMax}, {14, 1, 1, 0}};
  for (const auto& [offices, level, wanted, allowed] : cases) {
    gamemanager::BoughtOfficesCount = offices;
    EXPECT_EQ(gamemanager::ValidateStoreBuyLimit(level, wanted), allowed)
        << offices << " " << level;
  }
}

TEST_F(Hub, AnArrivalPausesTheCarsAndGrantsItsBonusesOnce) {
  store& engine = *gamemanager::storeList[0];
  // These values must outlast the relaunch below. Afterwards the cars are looked up in storeList
  // again instead of through this reference.
  engine.storeCount = 29;
  engine.CurrentManagerLevel = 3;
  gamemanager::storeList[1]->CurrentManagerLevel = 9;
  // Starting at a station is no arrival.
  game.Relaunch();
  game.Do("wait 1\ntap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 2");
  EXPECT_FALSE(gamemanager::storeList[0]->ProcessorStopped);

  std::vector<std::array<double, 3>> granted;
  // Records the bonuses at the moment of the event, so one entry in the list proves both the
  // amounts and that the event came once.
  gamemanager::CountRewards.Add([&granted] {
    granted.push_back({gamemanager::RewardLevelBonus(), gamemanager::RewardManagerBonus(),
                       gamemanager::RewardStationBonus()});
  });
  game.Wait(330);
  EXPECT_THAT(granted, testing::ElementsAre(std::array<double, 3>{2, 5, 10}));
  EXPECT_TRUE(gamemanager::storeList[0]->ProcessorStopped);
  EXPECT_EQ(gamemanager::Calculations->StationNames.front(), "Lisbon");
}

}  // namespace
}  // namespace rv
