#pragma once

#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "support/TestGame.h"

namespace rv {

/// A new game past the tutorial, with the train standing in Madrid.
class Trip : public testing::Test {
 protected:
  Trip() { game.LaunchPastTutorial(); }

  static CalculationScript& journey() { return *gamemanager::Calculations; }

  /// Returns once the clock runs.
  void DepartOnRoute(int position) {
    for (int i = 0; i < position; ++i) journey().CheckNextStation();
    journey().SelectStation();
    game.Wait(1.1);
  }

  /// Returns in the frame in which the train stops.
  void Arrive() {
    journey().SetTrainTimeRemaining(0.2f);
    for (int frame = 0; frame < 60 && !journey().TrainStopped(); ++frame) game.Wait(1 / 60.0);
    ASSERT_TRUE(journey().TrainStopped());
  }

  void OpenThrottle(float value, float energy) {
    journey().SetEnergy(energy);
    game.Wait(0.05);
    game.finger().Slide("Throttle", value);
  }

  TestGame game;
};

}  // namespace rv
