#include "CarFixture.h"
#include "platform/widgets/Image.h"

namespace rv {
namespace {

class CarChanging : public CarFixture {
 protected:
  void Open() { game.Do("tap CarsButton\nwait 0.5"); }
  void Next() { game.Do("tap NextCarButton\nwait 0.2"); }
  std::string Offer() { return game.Read("CarChangerPanel/Frame/CarName"); }
};

TEST_F(CarChanging, ThePriceFollowsLevelShareholdersAndBonus) {
  CarAt(1).storeCount = 4;
  gamemanager::ShareholderMultiplier = 0.25f;
  const struct {
    double shareholders, bonus;
    const char* price;
  } cases[] = {{0, 1, "$20K"}, {8, 1, "$30K"}, {8, 0.96, "$30K"}, {8, 0.5, "$15K"}};
  for (const auto& each : cases) {
    gamemanager::activeShareholders = each.shareholders;
    Bonus("Car Changer Bonus") = each.bonus;
    Open();
    EXPECT_EQ(game.Read("BuyAmount"), each.price);
    game.Tap("CloseButton");
  }
}

TEST_F(CarChanging, ChangesGoodAndLookForGoodAndTakesTheUpgrades) {
  Locomotive().storeCount = 3;
  Balance() = 1e6 + 1000;
  Locomotive().UpgradeStoreUpgrade();
  Open();
  EXPECT_FALSE(game.finger().CanTap("ChangeCarButton")) << "the proposed car is not bought";
  game.Tap("Frame/Zeradu Rodo");
  EXPECT_FALSE(game.finger().CanTap("ChangeCarButton")) << "it carries that good already";
  Next();
  game.Tap("ChangeCarButton");
  EXPECT_EQ(Balance(), 700);
  EXPECT_FALSE(game.finger().CanTap("ChangeCarButton"));
  EXPECT_THAT(game.Read("ChangeAdvice"), testing::HasSubstr("carries this good already"));

  game.Relaunch();
  const store& car = Locomotive();
  EXPECT_EQ(car.FinalProductName, "steel");
  EXPECT_EQ(car.StoreUI->BuyButtonImage->PictureName(), "StorePrefab_Steel");
  EXPECT_EQ(car.storeCount, 3);
  EXPECT_EQ(car.currentMultiplier, 1);
  EXPECT_EQ(car.StoreUpgrade->upgradeCost, 1e6);
}

TEST_F(CarChanging, ASwipeOfMoreThanThreePixelsPagesAndStopsAtTheEnd) {
  Open();
  const struct {
    int pixels;
    const char* offer;
  } swipes[] = {{0, "Gold Car "},  {3, "Gold Car "},   {4, "Steel Car "},
                {-4, "Gold Car "}, {-90, "Gold Car "}, {90, "Steel Car "}};
  for (const auto& each : swipes) {
    game.Do(Format("press 270 560\nmove {} 560\nrelease\nwait 0.2", 270 + each.pixels));
    EXPECT_EQ(Offer(), each.offer) << each.pixels;
  }
}

}  // namespace
}  // namespace rv
