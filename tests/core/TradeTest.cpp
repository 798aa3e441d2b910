/*
 * Sells goods from the stock through the seller screen and checks the price, the stock left and
 * the state of the controls, then the station multipliers behind the price. A sale runs through
 * Open, Offer and a tap on SellButton, and ends in gamemanager's craftingPool and currentBalance.
 * Tests set stocks and multipliers directly, mostly before the screen opens. The market odds are
 * tested apart, with a random source that counts instead of drawing.
 */
#include <gmock/gmock.h>

#include "core/Factory.h"
#include "core/ProductSeller.h"
#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "support/TestGame.h"

namespace rv {
namespace {

class TradeTest : public testing::Test {
 protected:
  TradeTest() {
    game.LaunchPastTutorial();
    // With nothing to start from, the balance after a sale is the price itself.
    gamemanager::currentBalance = 0;
  }

  // Returns a reference so that tests can set a stock as well as read it. The lookup is exact and
  // throws for an unknown key, so the good must be given in lower case, as the pool has it.
  static double& Stock(const std::string& good) { return gamemanager::craftingPool.at(good); }

  void Open() { game.Do("tap SellerButton\nwait 0.3"); }
  void Offer(const std::string& good, int percent) {
    game.Do(Format("tap Seller_{}\nslide SellSlider {}", good, percent));
  }

  TestGame game;
};

TEST_F(TradeTest, CreditsIgnoreLetterCaseStopAtZeroAndShowInTheStocks) {
  game.Do("tap StockButton\nwait 0.3");
  Stock("steel") = 2;
  // 2 + 2,498 makes 2,500, shown as "2.5K", although the pool's key is written "steel".
  gamemanager::AddPoolCrafts("Steel", 2498);
  EXPECT_EQ(game.Read("steel/StockValue"), "2.5K");
  gamemanager::AddPoolCrafts("steel", -3000);
  EXPECT_EQ(Stock("steel"), 0);
  EXPECT_EQ(game.Read("steel/StockValue"), "0");
}

TEST_F(TradeTest, ASalePaysThePreviewedSumAndClearsTheChoice) {
  // Half of 40 is 20 units. At 25,000 each that is 500,000, and the station's 1.5 and the card's
  // 1.2 raise it to 900,000.
  Stock("steel") = 40;
  gamemanager::StationSellerMultiplier = 1.5;
  FleetManager::fleetRewardCardBonusNameList["Trade Profit Bonus"] = 1.2;
  Open();
  // Nor does the preview price a good that is not yet picked.
  EXPECT_TRUE(game.finger().Sees("ChosenGood"));
  EXPECT_FALSE(game.finger().Sees("SaleValue"));
  // The good is picked but its share is zero, so there is nothing to sell yet.
  Offer("steel", 0);
  EXPECT_FALSE(game.finger().CanTap("SellButton"));
  // A tile with no share chosen shows no price rather than a price of nothing.
  EXPECT_FALSE(game.finger().Sees("Seller_steel/TileValue"));
  EXPECT_FALSE(game.finger().Sees("Seller_wood/TileValue"));
  Offer("steel", 50);
  // One sale has one price: on its tile, in the preview and on the button.
  EXPECT_EQ(game.Read("Seller_steel/TileValue"), "$900K");
  // The tile already shows what would be left, while the pool itself changes only with the sale.
  EXPECT_EQ(game.Read("Seller_steel/TileStock"), "20");
  EXPECT_EQ(game.Read("SaleValue"), "$900K");
  EXPECT_EQ(game.Read("SellerProfit"), "$900K");

  game.Tap("SellButton");
  EXPECT_DOUBLE_EQ(gamemanager::currentBalance, 900'000);
  EXPECT_EQ(Stock("steel"), 20);
  EXPECT_EQ(game.Read("Seller_steel/TileStock"), "20");
  EXPECT_EQ(game.Read("ChosenGood"), "Pick a good");
  EXPECT_FALSE(game.finger().Sees("SaleValue"));
  EXPECT_FALSE(game.finger().CanTap("SellButton"));
}

TEST_F(TradeTest, SellingEverythingLeavesExactlyNothing) {
  Open();
  // These values invite rounding errors and the comparison is exact, so a tiny remainder left by
  // computing the share would fail.
  for (const double stock : {12'345.678, 0.1, 1e60}) {
    Stock("steel") = stock;
    Offer("steel", 100);
    game.Tap("SellButton");
    EXPECT_EQ(Stock("steel"), 0) << stock;
  }
}

TEST_F(TradeTest, AFactoryGoodKeepsItsSalePriceAndFollowsItsStock) {
  Factory& factory = *gamemanager::factoryList.at(0);
  factory.RawProductOne = "Water";
  factory.RawProductTwo = "Wood";
  factory.ProductOneAmount = 2;
  factory.ProductTwoAmount = 1;
  factory.SellingMultiplier = 1.5;
  Stock("plastics") = 10;
  Open();
  Offer("plastics", 100);
  // The price must hold while time runs on, not just in the first frame after the choice.
  game.Wait(2);
  EXPECT_EQ(game.Read("Seller_plastics/TileValue"), "$600K");

  // The offer stays chosen while the screen is closed and the goods go elsewhere.
  game.Tap("CloseButton");
  // 10 units for $600K make $60K each, so the full share of the single unit left is worth 60,000.
  Stock("plastics") = 1;
  Open();
  EXPECT_EQ(game.Read("SaleValue"), "$60K");
  game.Tap("SellButton");
  EXPECT_EQ(gamemanager::currentBalance, 60'000);
}

TEST_F(TradeTest, ChoosingAnotherGoodWithdrawsTheOffer) {
  Stock("steel") = Stock("wood") = 40;
  Open();
  Offer("steel", 75);
  game.Tap("Seller_wood");
  EXPECT_EQ(game.Read("Seller_steel/TileStock"), "40");
  EXPECT_FALSE(game.finger().CanTap("SellButton"));
  // A quarter of 40 is 10, taken from the wood alone; the 75 percent chosen for steel must not
  // carry over.
  game.Do("slide SellSlider 25\ntap SellButton");
  EXPECT_EQ(Stock("steel"), 40);
  EXPECT_EQ(Stock("wood"), 30);
}

TEST_F(TradeTest, TheLargestStocksFitBothScreens) {
  for (auto& entry : gamemanager::craftingPool) entry.second = 9.999e47;
  Open();
  Offer("steel", 1);
  EXPECT_THAT(game.Overflowing(), testing::IsEmpty());
  game.Do("tap CloseButton\ntap StockButton\nwait 0.3");
  EXPECT_THAT(game.Overflowing(), testing::IsEmpty());
}

TEST_F(TradeTest, TheStatusWordFollowsTheMultiplierEvenAtAStationBoughtSince) {
  // Bought directly, without drawing a new multiplier, so the words must follow the multiplier and
  // not the ownership.
  gamemanager::GetStationToBuy(gamemanager::Calculations->CurrentStation).StationBought = true;
  const std::pair<float, const char*> words[] = {
      {1, "Low"}, {1.25, "Normal"}, {1.5, "Good"}, {2, "Very Good"}};
  for (const auto& [multiplier, word] : words) {
    gamemanager::StationSellerMultiplier = multiplier;
    EXPECT_EQ(gamemanager::GetStationSellerMultiplierStatus(), word);
  }
}

/// Runs through every value of a range in turn.
class CountingSource : public RandomSource {
 public:
  // The upper bound is exclusive, and high must be greater than low, or the remainder would divide
  // by zero.
  int Int(int low, int high) override { return low + drawn_++ % (high - low); }

 private:
  // Runs on across calls and is never reset, whatever range is asked for.
  int drawn_ = 0;
};

TEST(MarketOdds, ABoughtStationPaysBetter) {
  TestGame game;
  // Has to be in place before the launch, so that the game starts with this source.
  game.host.random = std::make_shared<CountingSource>();
  game.LaunchScene([] {});
  const auto tally = [](bool bought) {
    std::map<float, int> counts;
    // 99 draws in a row visit each value of a range of 99 once, wherever the count starts, so the
    // tallies are the exact odds. The multipliers are exact in binary, which makes them usable as
    // float keys.
    for (int draw = 0; draw < 99; ++draw) ++counts[gamemanager::GetRandomMultiplier(bought)];
    return counts;
  };
  EXPECT_EQ(tally(true), (std::map<float, int>{{1.25f, 60}, {1.5f, 25}, {2, 14}}));
  EXPECT_EQ(tally(false), (std::map<float, int>{{1, 20}, {1.25f, 50}, {1.5f, 20}, {2, 9}}));
}

}  // namespace
}  // namespace rv
