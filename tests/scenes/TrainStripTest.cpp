#include <gmock/gmock.h>

#include "platform/scene/Object.h"
#include "support/TestGame.h"

namespace rv {
namespace {

constexpr double kViewWidth = 540;

double HintAlpha(const char* name) { return Object::FindActive(name)->pose.alpha; }

/// The car buttons in reach, each with its place on the screen.
std::vector<Rect> CarsInView(Finger& finger) {
  std::vector<Rect> cars;
  for (const Seen<Control>& control : finger.Controls()) {
    if (control.path.find("TrainStrip/") != std::string::npos && control.spot) {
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

}  // namespace
}  // namespace rv
