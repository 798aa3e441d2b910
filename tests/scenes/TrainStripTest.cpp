#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "core/store.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"
#include "scenes/Game.h"
#include "support/TestGame.h"

namespace rv {
namespace {

constexpr double kViewWidth = 540;

/// As of a layout, which a headless frame does not make by itself.
double HintAlpha(const char* name) {
  LayOutCanvases();
  return Object::FindActive(name)->pose.alpha;
}

/// The car buttons in reach, each with its place on the screen.
std::vector<Rect> CarsInView(Finger& finger) {
  std::vector<Rect> cars;
  for (const Seen<Control>& control : finger.Controls()) {
    if (control.path.find("TrainStrip/Viewport/") != std::string::npos && control.spot) {
      cars.push_back(control.rect);
    }
  }
  return cars;
}

void ExpectWholeCars(Finger& finger) {
  const std::vector<Rect> cars = CarsInView(finger);
  ASSERT_EQ(cars.size(), 3u);
  for (const Rect& car : cars) {
    EXPECT_GE(car.x, -0.5);
    EXPECT_LE(car.Right(), kViewWidth + 0.5);
  }
}

TEST(TrainStrip, OpensOnWholeCarsAndShowsWhichWayMoreOfTheTrainLies) {
  TestGame game;
  game.LaunchFrom("late");
  game.Wait(1);
  ExpectWholeCars(game.finger());
  EXPECT_EQ(HintAlpha("MoreCarsLeft"), 1);
  EXPECT_EQ(HintAlpha("MoreCarsRight"), 0);

  // At its far end too, and there the hints turn round.
  for (int i = 0; i < 3; ++i) game.finger().Drag({60, 470}, {480, 470});
  game.Wait(1);
  ExpectWholeCars(game.finger());
  EXPECT_EQ(HintAlpha("MoreCarsLeft"), 0);
  EXPECT_EQ(HintAlpha("MoreCarsRight"), 1);
}

/// What a tap may change: each car's level, the money, and how far the train has been scrolled.
struct Train {
  std::map<std::string, int> levels;
  double money = 0;
  double scrolled = 0;

  static Train Now() {
    Train train{{},
                gamemanager::GetCurrentBalance(),
                Object::FindActive("TrainStrip")->Get<ScrollView>()->Offset().x};
    for (const Ref<store>& car : gamemanager::storeList) {
      if (car->storeUnlocked) train.levels[car->storeName] = car->storeCount;
    }
    return train;
  }
};

// At the middle of the arrows, in a 540 x 960 window.
constexpr Vec2 kLeftArrow{16, 464};
constexpr Vec2 kRightArrow{524, 464};
constexpr double kOneCar = 480;

/// Taps at that spot, `apart` seconds after one another, waits for the train to come to rest, and
/// says what changed.
Train TapAndSettle(TestGame& game, Vec2 spot, int taps = 1, double apart = 0) {
  for (int i = 0; i < taps; ++i) {
    game.finger().TapAt(spot);
    if (apart > 0) game.Wait(apart);
  }
  game.Wait(1.5);
  return Train::Now();
}

TEST(TrainStrip, ATapOnAShownArrowScrollsByWholeCarsAndWhereItIsHiddenBuysTheCarBeneath) {
  TestGame game;
  game.LaunchFrom("middle");
  game.Do("wait 27\ntap ReminderCloseButton\nwait 1");
  // At a station the train is held still and its cars take no level, and neither arrow shows:
  // a tap there moves nothing.
  ASSERT_EQ(HintAlpha("MoreCarsLeft"), 0);
  ASSERT_EQ(HintAlpha("MoreCarsRight"), 0);
  Train before = Train::Now();
  Train after = TapAndSettle(game, kLeftArrow);
  EXPECT_EQ(after.levels, before.levels);
  EXPECT_EQ(after.scrolled, before.scrolled);

  game.Do("tap StationSelectorBtn\ntap DepartButton\nwait 3");
  ASSERT_EQ(HintAlpha("MoreCarsLeft"), 1);
  ASSERT_EQ(HintAlpha("MoreCarsRight"), 0);

  // Where the arrow is hidden, the car beneath takes the tap as ever.
  before = Train::Now();
  after = TapAndSettle(game, kRightArrow);
  EXPECT_EQ(after.levels["Zeradu Rodo"], before.levels["Zeradu Rodo"] + 1);
  EXPECT_LT(after.money, before.money);
  EXPECT_EQ(after.scrolled, 0);

  // Shown, an arrow takes the tap itself: the train glides one car along and nothing is bought.
  for (const Vec2 arrow : {kLeftArrow, kRightArrow}) {
    before = after;
    after = TapAndSettle(game, arrow);
    EXPECT_EQ(after.levels, before.levels);
    EXPECT_GE(after.money, before.money);
    EXPECT_NEAR(std::abs(after.scrolled - before.scrolled), kOneCar, 1e-6);
  }
  EXPECT_NEAR(after.scrolled, 0, 1e-6);

  // Taps made while it glides add up, as far as the end of the train, where that arrow hides.
  before = after;
  after = TapAndSettle(game, kLeftArrow, 3);
  EXPECT_EQ(after.levels, before.levels);
  EXPECT_NEAR(after.scrolled, 2 * kOneCar, 1e-6);
  EXPECT_EQ(HintAlpha("MoreCarsLeft"), 0);
  EXPECT_EQ(HintAlpha("MoreCarsRight"), 1);
}

TEST(TrainStrip, ABurstOfTapsOnAnArrowEndsAtTheEndOfTheTrainAndBuysNothingThere) {
  TestGame game;
  game.LaunchFrom("middle");
  game.Do(
      "wait 27\ntap ReminderCloseButton\nwait 1\ntap StationSelectorBtn\ntap DepartButton\nwait 3");
  // At the left end the arrow lies over the offer of a new car, at the right end over the
  // locomotive.
  for (const auto& [arrow, end] :
       {std::pair{kLeftArrow, 2 * kOneCar}, std::pair{kRightArrow, 0.0}}) {
    SCOPED_TRACE(arrow.x);
    const Train before = Train::Now();
    // As a player taps to reach an end quickly: on and on at one spot, well past the taps that the
    // scrolling needs.
    const Train after = TapAndSettle(game, arrow, 16, 0.15);
    EXPECT_NEAR(after.scrolled, end, 1e-6);
    EXPECT_EQ(after.levels, before.levels);
    EXPECT_GE(after.money, before.money);
    ASSERT_EQ(ScreenStateName(), "Main");
  }

  // A calm tap later reaches the car beneath the hidden arrow, once.
  const Train before = Train::Now();
  const Train after = TapAndSettle(game, kRightArrow);
  EXPECT_EQ(after.levels.at("Zeradu Rodo"), before.levels.at("Zeradu Rodo") + 1);
  EXPECT_LT(after.money, before.money);
}

}  // namespace
}  // namespace rv
