/*
 * Checks loudness by running the game against a loopback device and measuring the samples it hands
 * back. Listen moves the game on in steps of 0.1 seconds and takes as much sound after each, while
 * peak keeps the highest sample it has met in the whole test. The tests compare stretches for
 * silence or sound and look at peak last, to catch clipping anywhere before.
 */
#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/sound/Audio.h"
#include "support/TestGame.h"

namespace rv {
namespace {

/// Plays the real game through the loopback device.
class SoundTest : public testing::Test {
 protected:
  // Members are built before this body runs, so the device is in place before a test launches the
  // game.
  SoundTest() { game.host.sound = device; }

  /// Lets that much of the game go by, and gives the loudness (root mean square) of its mix.
  double Listen(double seconds) {
    double energy = 0;
    std::size_t count = 0;
    // Stopping at 0.01 instead of 0 absorbs rounding: ten steps down from 1 leave about 1e-16,
    // which would otherwise add an eleventh turn.
    for (; seconds > 0.01; seconds -= 0.1) {
      game.Wait(0.1);
      for (const float sample : device->Listen(0.1)) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
        ++count;
      }
    }
    return std::sqrt(energy / count);
  }

  std::shared_ptr<LoopbackDevice> device = OpenLoopback();
  TestGame game;
  float peak = 0;
};

TEST_F(SoundTest, ATripIsHeardFromDepartureToStationAndNothingClips) {
  game.LaunchPastTutorial();
  Listen(3);
  game.Tap("StationSelectorBtn");
  Listen(1);
  EXPECT_LT(Listen(1), 1e-3) << "a station is quiet";

  game.Tap("DepartButton");
  Listen(0.3);
  EXPECT_GT(Listen(0.6), 0.01) << "the whistle sounds before the music is back";

  Listen(12);
  EXPECT_EQ(gamemanager::musicPlaylistController->volume, 1);
  EXPECT_GT(Listen(3), 0.01);

  gamemanager::Calculations->SetTrainTimeRemaining(20);
  Listen(28);
  EXPECT_LT(Listen(1), 1e-3) << "the music has faded";
  EXPECT_LT(peak, 0.95);
}

TEST_F(SoundTest, APurchaseIsHeardAndAFlurryOfThemDoesNotClip) {
  game.LaunchPastTutorial();
  game.Do("wait 1\ntap StationSelectorBtn\ntap DepartButton\nwait 2");
  gamemanager::CustomLoad(1e9);
  gamemanager::musicPlaylistController->SetEnabled(false);
  gamemanager::stopTrainAudio->Stop();
  Object::FindActive("TrainRoll")->Get<AudioSource>()->Stop();
  // Asks the device directly, so these ten seconds do not enter peak.
  device->Listen(10);
  const double before = Listen(0.4);
  game.Tap("Zeradu Rodo/BuyButton");
  EXPECT_GT(Listen(0.4), before + 0.01);
  for (int i = 0; i < 20; ++i) {
    game.Tap("Zeradu Rodo/BuyButton");
    Listen(0.1);
  }
  EXPECT_LT(peak, 0.95);
}

}  // namespace
}  // namespace rv
