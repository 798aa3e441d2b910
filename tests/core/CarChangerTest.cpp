/*
 * Plays the screen on which a car is swapped for another, through taps and swipes on a running
 * game. Open and Next wait for the screen to settle, Offer reads the name of the proposed car, and
 * Roll tells on which side its picture is while it moves. The tests cover the price, what a change
 * keeps or resets, and which finger movements turn the page.
 */
#include "CarFixture.h"
#include "platform/widgets/Image.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

class CarChanging : public CarFixture {
 protected:
  void Open() { game.Do("tap CarsButton\nwait 0.5"); }
  void Next() { game.Do("tap NextCarButton\nwait 0.2"); }
  std::string Offer() { return game.Read("CarChangerPanel/Frame/CarName"); }
  static double Roll() {
    return UIManager::instance->CarChangerPanel->Find("AvailableCar")->pose.offset.x;
  }
};

TEST_F(CarChanging, ThePriceFollowsLevelShareholdersAndBonus) {
  CarAt(1).storeCount = 4;
  gamemanager::ShareholderMultiplier = 0.25f;
  const struct {
    double shareholders, bonus;
    // A bonus of 0.96 leaves the price at $30K, while 0.5 halves it to $15K.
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
  // The upgrade takes the million and the change takes 300 of the remaining 1000, which leaves
  // 700.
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

  // The checks below run on what was saved: the level stays at 3, while the multiplier and the
  // upgrade price are back at their first values.
  game.Relaunch();
  const store& car = Locomotive();
  EXPECT_EQ(car.FinalProductName, "steel");
  EXPECT_EQ(car.StoreUI->BuyButtonImage->PictureName(), "StorePrefab_Steel");
  EXPECT_EQ(car.storeCount, 3);
  EXPECT_EQ(car.currentMultiplier, 1);
  EXPECT_EQ(car.StoreUpgrade->upgradeCost, 1e6);
}

TEST_F(CarChanging, OnlyASwipeAcrossThePicturePagesAndTheCarComesFromWhereTheFingerPulls) {
  Open();
  const Vec2 picture{270, 640};
  Vec2 tile;
  for (const auto& control : game.finger().Controls()) {
    if (control.path.ends_with("Frame/Zeradu Rodo")) tile = control.rect.Centre();
  }
  // Window pixels. Pulled right, the picture rolls out to the right and the next car comes in.
  const struct {
    Vec2 from, by;
    const char* offer;
  } swipes[] = {
      {picture, {6, 0}, "Gold Car "},   {picture, {40, 60}, "Gold Car "},
      {tile, {6, 0}, "Gold Car "},      {tile, {90, 0}, "Gold Car "},
      {picture, {40, 0}, "Steel Car "}, {picture, {-40, 0}, "Gold Car "},
      {picture, {-90, 0}, "Gold Car "}, {picture, {90, -30}, "Steel Car "},
  };
  // The swipes build on each other. The fifth turns from Gold to Steel and the sixth back; the
  // seventh pulls left again at Gold, where nothing lies beyond, so the offer stays.
  for (const auto& each : swipes) {
    SCOPED_TRACE(Format("from {} by {}, {}", each.from.x, each.by.x, each.by.y));
    const std::string before = Offer();
    const Vec2 to = each.from + each.by;
    game.Do(Format("press {} {}\nmove {} {}\nrelease\nwait 0.05", each.from.x, each.from.y, to.x,
                   to.y));
    // The direction is checked while the picture still moves, 0.05 seconds after the release, and
    // is skipped where no page turn is expected and none has happened.
    if (Offer() != each.offer || before != each.offer) {
      EXPECT_EQ(std::signbit(Roll()), std::signbit(each.by.x)) << "the car rolls with the finger";
    }
    game.Wait(0.2);
    EXPECT_EQ(Offer(), each.offer);
  }
  EXPECT_EQ(gamemanager::selectedCarToChange, "Zeradu Rodo") << "the slipping tap picked it";

  // The arrow on the left pages as a pull to the right does.
  Rect left{1e9, 0, 0, 0};
  for (const auto& control : game.finger().Controls()) {
    // Keeps the leftmost control of the panel, which is the arrow.
    if (control.path.find("AvailableCarPanel/") != std::string::npos && control.rect.x < left.x) {
      left = control.rect;
    }
  }
  game.Do(Format("press {} {}\nrelease\nwait 0.05", left.Centre().x, left.Centre().y));
  EXPECT_GT(Roll(), 0);
  game.Wait(0.2);
  EXPECT_EQ(Offer(), "Wood Car ");
}

}  // namespace
}  // namespace rv
