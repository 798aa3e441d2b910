/*
 * Checks what the player sees outside the train: the cycle of the day, the weather, the scrolling
 * landscape, the platform and the fade of a slot. Tests run the game in small steps and look at
 * the live scene objects, found by name or through the main camera. Positions are compared
 * relative to the camera, because it is the camera that travels. Where chance decides, a scripted
 * source takes the place of the random one before the launch.
 */
#include <gmock/gmock.h>

#include <deque>

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "journey/CustomParallex.h"
#include "journey/SmallWidgets.h"
#include "journey/WeatherControl.h"
#include "platform/drawing/World.h"
#include "platform/time/Time.h"
#include "scenes/kit/Kit.h"
#include "support/TestGame.h"

namespace rv {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

WeatherControl& Day() { return *Camera::Main()->Owner().Get<WeatherControl>(); }

double CameraX() { return Camera::Main()->Owner().WorldPosition().x; }

// Measured from the camera, so 0 means that the platform has come to rest where the train stands.
double PlatformOffset() { return Object::FindActive("MainStation")->WorldPosition().x - CameraX(); }

void Depart(TestGame& game, int destination = 0) {
  game.Do("wait 1\ntap StationSelectorBtn");
  for (int i = 0; i < destination; ++i) game.Tap("NextStationButton");
  game.Do("tap DepartButton\nwait 2");
}

// Feeds chosen numbers to code that draws at random. While the queue is empty it falls back on the
// base class, so the launch works with nothing scripted.
class ScriptedDraws : public RandomSource {
 public:
  int Int(int low, int high) override {
    if (draws.empty()) return RandomSource::Int(low, high);
    const int draw = draws.front();
    draws.pop_front();
    // The upper bound is excluded, so a scripted number equal to high fails the test instead of
    // being passed on.
    EXPECT_TRUE(draw >= low && draw < high) << draw;
    return draw;
  }

  std::deque<int> draws;
};

TEST(World, TheDayHasFourPhasesOfTheirOwnLengths) {
  TestGame game;
  game.Launch();
  EXPECT_EQ(Camera::Main()->grading.temperature, 55);
  std::vector<double> lengths;
  std::vector<float> endTemperatures;
  for (int phase = 0; phase < 4; ++phase) {
    const double start = Time::SinceStart();
    // The phase at the start is kept in mode, and the loop ends on the first step that has left
    // it. That can be up to 0.1 seconds late, which the tolerance of 0.2 allows for.
    for (const auto mode = Day().currentDayTime; Day().currentDayTime == mode;) game.Wait(0.1);
    lengths.push_back(Time::SinceStart() - start);
    endTemperatures.push_back(std::round(Camera::Main()->grading.temperature));
  }
  EXPECT_THAT(lengths, ElementsAre(DoubleNear(101, 0.2), DoubleNear(62, 0.2), DoubleNear(86, 0.2),
                                   DoubleNear(62, 0.2)));
  EXPECT_THAT(endTemperatures, ElementsAre(0, 55, -20, 55));
}

TEST(World, TheWeatherFollowsItsDraws) {
  const auto random = std::make_shared<ScriptedDraws>();
  TestGame game;
  game.host.random = random;
  game.Launch();
  // Each row holds the whole run of draws for one change. The queue must be empty afterwards: a
  // number left over means that the change was decided by fewer draws than expected.
  const std::pair<std::deque<int>, std::string> turns[] = {
      {{31}, "Fair"},        {{30, 0, 2}, "Rain"}, {{1, 6, 2, 5}, "Fog"},
      {{1, 1, 5, 5}, "Fog"}, {{30, 0}, "Fair"},    {{1, 1, 4}, "Snow"},
  };
  game.Wait(1);
  for (const auto& [draws, expected] : turns) {
    random->draws = draws;
    Day().ChangeWeather();
    EXPECT_EQ(Day().CurrentWeatherProfileName, expected);
    EXPECT_TRUE(random->draws.empty());
  }
  game.Wait(WeatherEffects::kFadeSeconds / 2);
  EXPECT_NEAR(Day().WeatherSetter->Now().snow, 0.5, 0.01);
}

/// Every strip covers the view in every frame, and the track passes at an even pace.
void ExpectSeamlessTravel(TestGame& game, double seconds) {
  const auto strips = Object::FindActive("Landscape")->GetAllInChildren<CustomParallex>();
  const double halfView = kCanvas.w / 2 / Camera::Main()->zoom;
  for (double last = CameraX(); seconds > 0; seconds -= 1.0 / 60) {
    game.Wait(1.0 / 60);
    ASSERT_NEAR(CameraX() - last, gamemanager::Calculations->_CameraSpeed / 60, 1e-3);
    last = CameraX();
    for (const auto& strip : strips) {
      std::array<double, 3> xs;
      for (int i = 0; i < 3; ++i) xs[i] = strip->Owner().ChildAt(i).WorldPosition().x - CameraX();
      // A tile that wraps changes places with the others, so the order of the children says
      // nothing about where they are.
      std::ranges::sort(xs);
      // Three tiles laid edge to edge have their outer centres two widths apart.
      ASSERT_NEAR(xs[2] - xs[0], 2 * strip->backgroundSize, 1e-6);
      ASSERT_LE(xs[0] - strip->backgroundSize / 2, -halfView);
      ASSERT_GE(xs[2] + strip->backgroundSize / 2, halfView);
    }
  }
}

TEST(World, TheLandscapeShowsNoGapOrJitterEvenMillionsOfUnitsOut) {
  TestGame game;
  game.LaunchPastTutorial();
  Depart(game, 11);
  game.Wait(40);
  ExpectSeamlessTravel(game, 3600);
  // A strip wraps one tile a frame, so it is carried out along with the camera.
  const double farOut = 4 * 86400 * 30.0;
  gamemanager::Calculations->MovingCamera->position.x += farOut;
  for (const auto& strip : Object::FindActive("Landscape")->GetAllInChildren<CustomParallex>()) {
    strip->lastCameraXPosition += farOut;
    // The strip takes its share of the shift and its tiles take the rest. At a parallexSpeed of
    // 0.25 that is 2,592,000 and 7,776,000, together the whole shift, so the tiles stay beside the
    // camera.
    strip->Owner().position.x += farOut * strip->parallexSpeed;
    for (const auto& tile : strip->Owner().Children())
      tile->position.x += farOut * (1 - strip->parallexSpeed);
  }
  game.Wait(0.1);
  ExpectSeamlessTravel(game, 60);
}

TEST(World, TheTrainStopsAtThePlatformAtEveryThrottleSetting) {
  for (const float throttle : {0.6f, 1.0f, 1.4f}) {
    TestGame game;
    game.LaunchPastTutorial();
    Depart(game);
    CalculationScript& journey = *gamemanager::Calculations;
    journey.SetEnergy(100);
    journey.SetTrainTimeRemaining(100);
    journey.EnergyMultiplier->SetValue(throttle);
    while (!gamemanager::StopTrain) game.Wait(0.1);
    EXPECT_GT(PlatformOffset(), 30) << "it is placed out of sight";
    game.Wait(20);
    ASSERT_TRUE(journey.TrainIsOnStation);
    EXPECT_NEAR(PlatformOffset(), 0, 0.05);
    game.Relaunch();
    game.Wait(0.1);
    EXPECT_NEAR(PlatformOffset(), 0, 0.05);
    EXPECT_EQ(Object::FindActive("MainStation")->Get<SpriteRenderer>()->picture->name, "Barcelona");
  }
}

TEST(SmallWidgets, ASlotReturnsToItsPlaceHoweverOftenItIsActivated) {
  TestGame game;
  Ref<Image> image;
  game.LaunchScene([&] { Art("Slot").Bind(image).With<slotAnim>(); });
  // Works as a rate: 2 x 0.25 seconds gives the alpha of 0.5 below, and after 0.75 seconds it
  // would be 1.5 but is held at 1.
  image->Owner().Get<slotAnim>()->fadeDuration = 2;
  game.Wait(0.1);
  image->SetActive(false);
  image->SetActive(true);
  game.Wait(0.25);
  EXPECT_NEAR(image->color.a, 0.5, 0.05);
  EXPECT_GT(image->Owner().position.y, 0);
  game.Wait(0.5);
  EXPECT_EQ(image->color.a, 1);
  EXPECT_EQ(image->Owner().position, Vec2());
}

}  // namespace
}  // namespace rv
