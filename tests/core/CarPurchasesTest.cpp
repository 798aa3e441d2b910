/*
 * Covers what a player buys for a car: levels, new cars, upgrades and manager levels. Most limits
 * are tried from both sides, with a balance just short of the price and one that meets it. Some
 * tests tap through the screens, while others call the car directly, which allows many cases in
 * one running game. Since state carries over between such cases, each loop sets the level and
 * balance it depends on.
 */
#include <climits>

#include "CarFixture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Layout.h"
#include "ui/ReminderManager.h"

namespace rv {
namespace {

using testing::HasSubstr;
using CarPurchases = CarFixture;

// A message that is not on screen reads as empty, so text left over from an earlier reminder
// cannot satisfy a test.
std::string Reminder() {
  const Label& message = *ReminderManager::instance->ReminderMessageText;
  return message.Live() ? message.text : "";
}

TEST_F(CarPurchases, BuysTheWantedLevelsOrAsManyAsBalanceAndOfficesAllow) {
  // From level 1 the levels cost 125, 156.25 and 195.3125.
  const struct {
    int level, wanted;
    double balance;
    int offices, newLevel;
    // The cycle of 6 seconds drops to 3 at level 25 and to 2 at level 50.
    float cycle;
  } cases[] = {
      {1, 1, 1000, 0, 2, 6},        {1, 1, 125, 0, 2, 6},    {1, 1, 124.99, 0, 1, 6},
      {1, 5, 476.5625, 0, 4, 6},    {1, 5, 476.56, 0, 3, 6}, {24, 1, 1e9, 0, 25, 3},
      {45, 10, 1e9, 0, 50, 2},      {45, 10, 1e9, 1, 55, 2}, {1, INT_MAX, 1e9, 0, 50, 2},
      {1, INT_MAX, 1e9, 13, 66, 2},
  };
  store& car = Locomotive();
  for (const auto& each : cases) {
    SCOPED_TRACE(Format("{} levels for {}", each.wanted, each.balance));
    car.storeCount = each.level;
    gamemanager::currentBuyMultiplier = each.wanted;
    // Without an office the levels end at 50. With 13 offices the money ends first: level 66 still
    // fits into 1e9, level 67 does not.
    gamemanager::BoughtOfficesCount = each.offices;
    // Clicks add up over purchases, so the count has to start from zero in each case.
    gamemanager::ResetUpgradeClicks();
    Balance() = each.balance;
    car.BuyStores();
    EXPECT_EQ(car.storeCount, each.newLevel);
    EXPECT_EQ(car.storeTimer, each.cycle);
    EXPECT_EQ(gamemanager::UpgradeClick(), each.newLevel - each.level);
    // Level n + 1 costs 100 * 1.25^n. Summed up, that is 100 / 0.25 = 400 times the difference of
    // the powers: from level 1 to 4, 400 * (2.44140625 - 1.25) = 476.5625.
    EXPECT_NEAR(each.balance - Balance(),
                400 * (std::pow(1.25, each.newLevel) - std::pow(1.25, each.level)), 1e-4);
  }
}

TEST_F(CarPurchases, ABalanceAHairUnderThePriceIsNeverOverdrawn) {
  store& car = Locomotive();
  // A multiplier with no exact binary form makes rounding matter in the summed price.
  car.storeMultiplier = 1.07f;
  gamemanager::currentBuyMultiplier = INT_MAX;
  // Stopping at 48 keeps the level below 50, where the office limit would step in.
  for (int count = 1; count < 49; ++count) {
    car.storeCount = 1;
    // The largest balance below the price of that many levels must buy one fewer, which from level
    // 1 ends at exactly count.
    Balance() = std::nextafter(car.CostForXStores(count), 0);
    car.BuyStores();
    EXPECT_EQ(car.storeCount, count);
    EXPECT_GE(Balance(), 0);
  }
}

TEST_F(CarPurchases, AtTheLevelLimitAnOfficeIsAskedFor) {
  Locomotive().storeCount = 50;
  SetBalance(1e12);
  game.Tap("Zeradu Rodo/BuyButton");
  game.Wait(0.4);
  EXPECT_THAT(Reminder(), HasSubstr("You need at least 1 office(s) to level up 50 level car"));
  EXPECT_EQ(Balance(), 1e12);
}

TEST_F(CarPurchases, ANewCarTakesTheChosenTypeAndKeepsItOverARestart) {
  SetBalance(4999);
  EXPECT_FALSE(game.finger().CanTap("Rorovavoviv Avuvi/BuyCarBtn"));
  SetBalance(6000);
  game.Do("tap \"Rorovavoviv Avuvi/BuyCarBtn\"\nwait 0.5\ntap CarTile_oil");
  // The fixture sets the second car's price to 5000, so 4999 was refused and 6000 leaves 1000.
  EXPECT_EQ(Balance(), 1000);
  game.Relaunch();
  const store& car = CarAt(1);
  EXPECT_EQ(car.storeCount, 1);
  EXPECT_TRUE(car.StartTimer && car.managerUnlocked);
  EXPECT_EQ(ToLower(car.FinalProductName), "oil");
  EXPECT_EQ(car.StoreUI->BuyButtonImage->PictureName(), "StorePrefab_Oil");
  EXPECT_EQ(gamemanager::StoreSlotAllocated, CarAt(2).storeName);
}

TEST_F(CarPurchases, TheTrainShowsItsCarsInOrderAndOneMoreForSale) {
  const Object& train = *Locomotive().Owner().Parent();
  for (int bought = 1; bought <= 8; ++bought) {
    Run(CarAt(bought - 1), 1);
    // Three cars bought show four, the last one for sale. With eight bought there is no further
    // one to offer.
    ASSERT_EQ(train.ChildCount(), std::min(bought + 1, 8));
    for (int i = 0; i < train.ChildCount(); ++i)
      EXPECT_EQ(train.ChildAt(i).name, CarAt(i).storeName);
  }
  EXPECT_EQ(gamemanager::StoreSlotAllocated, "Full");

  CarAt(7).StoreUI->EnableDisableTutorialArrow(true);
  game.Wait(3);
  // The layout is brought up to date before the rectangle is read, so the check sees where the
  // train has scrolled to for the arrow.
  LayOutCanvases();
  EXPECT_GE(CanvasRect(CarAt(7).StoreUI->BuyButton->Owner()).x, -1);
}

TEST_F(CarPurchases, UpgradesGrowDearerByTheRootOfTheLevelAndEndAtFifty) {
  const std::string row = "ParentHolder_ Zeradu Rodo/";
  SetBalance(3e6);
  game.Do("tap UpgradesButton\nwait 0.5");
  game.Tap(row + "InteractableItems/UnlockUpgradeButton");
  Bonus("Train Upgrade Bonus") = 0.5;
  game.Tap(row + "InteractableItems/UnlockUpgradeButton");
  // The first upgrade cost 1e6 of the 3e6. The second costs the root of 2 times as much, halved by
  // the bonus.
  EXPECT_NEAR(Balance(), 2e6 - 0.5e6 * std::sqrt(2), 0.1);
  EXPECT_EQ(game.Read("ExpectedUpgradeMultiplier"), "x3");

  Balance() = 1e60;
  for (int i = 0; i < 22; ++i) Locomotive().UpgradeStoreUpgrade();
  EXPECT_EQ(Locomotive().currentMultiplier, 50);
  const Object& stars = *Locomotive().StoreUpgrade->Holder->Find("StarsPanel");
  // Two taps and 22 calls are 24 upgrades, enough for two stars but not for a third.
  EXPECT_TRUE(stars.ChildAt(1).Active() && !stars.ChildAt(2).Active());

  // This asks for 54 upgrades in all, more than there are, so the multiplier must stop at 100 and
  // the button must close.
  for (int i = 0; i < 30; ++i) Locomotive().UpgradeStoreUpgrade();
  EXPECT_EQ(Locomotive().currentMultiplier, 100);
  EXPECT_EQ(game.Read("UnlockUpgradeButtonText"), "Complete");
  EXPECT_FALSE(game.finger().CanTap("UnlockUpgradeButton"));
}

TEST_F(CarPurchases, TheUpgradeRowOffersALevelForExactlyWhatItCharges) {
  // With no car earning, the balance stays at the exact value set below.
  for (const Ref<store>& car : gamemanager::storeList) car->baseStoreProfit = 0;
  game.Do("tap UpgradesButton\nwait 0.5");
  const std::string button = "ParentHolder_ Zeradu Rodo/InteractableItems/UnlockUpgradeButton";
  storeupgrade& row = *Locomotive().StoreUpgrade;
  // In single precision 0.8 grows a little, and 0.95 counts as a discount.
  for (const double bonus : {0.8, 0.95}) {
    SCOPED_TRACE(bonus);
    Bonus("Train Upgrade Bonus") = bonus;
    row.SetCurrentUpgradeLevel(1);
    row.upgradeCost = 1e6;
    // The price goes through single precision as the row's own does. A plain 0.8 * 1e6 would come
    // out slightly lower and be refused.
    const double price = static_cast<float>(bonus) * 1e6;
    Balance() = std::nextafter(price, 0);
    row.UpdateUpgradeUI();
    EXPECT_FALSE(game.finger().CanTap(button));
    Balance() = price;
    // The button follows the balance through this call, so it is repeated after the balance
    // changes.
    row.UpdateUpgradeUI();
    game.Tap(button);
    EXPECT_EQ(row.CurrentUpgradeLevel(), 2);
    EXPECT_EQ(Balance(), 0);
  }
}

TEST_F(CarPurchases, AManagerLevelTakesEnergyThatTheBankMustExceed) {
  Run(Locomotive(), 1);
  CalculationScript& journey = *gamemanager::Calculations;
  journey.EnergyPoolStorage = 101;
  game.Do("tap ManagersButton\nwait 0.5\ntap Manager_Otto/UnlockManagerButton");
  EXPECT_EQ(game.Read("Manager_Otto/CurrentMultiplier"), "X1.5");
  EXPECT_EQ(game.Read("ManagerBonus"), "X3");
  EXPECT_FALSE(game.finger().CanTap("Manager_Greta/UnlockManagerButton"));

  game.Do("tap Manager_Otto/UnlockManagerButton\nwait 0.4");
  EXPECT_THAT(Reminder(), HasSubstr("not enough energy"));
  // The first level took 50 of the 101. The refused second tap took nothing.
  EXPECT_EQ(journey.EnergyPoolStorage, 51);
  EXPECT_EQ(journey.EnergySpent, 50);
  // The button looks refused, until a share sale locks the manager again.
  const Button& button = *Locomotive().StoreUI->ManagerButton;
  EXPECT_TRUE(button.refusing);
  EXPECT_TRUE(button.LooksUnusable());
  gamemanager::ProcessShareholders();
  game.Wait(0.5);
  EXPECT_FALSE(button.refusing);
}

}  // namespace
}  // namespace rv
