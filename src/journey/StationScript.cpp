#include "journey/StationScript.h"

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/drawing/World.h"
#include "platform/time/Time.h"

namespace rv {
namespace {

/// World units that the braking camera still covers before the trip ends.
double BrakingDistance(const CalculationScript& journey) {
  constexpr double kDeceleration = 0.55;
  const double speed = std::clamp(journey._CameraSpeed, 0.0f, 15.0f);
  const double tripLeft = std::max(0.0, journey.TrainTimeRemaining() - 0.1);
  const double seconds = std::min(tripLeft / journey.TrainSpeedMultiplier(), speed / kDeceleration);
  return (speed - kDeceleration * seconds / 2) * seconds;
}

}  // namespace

void StationScript::OnStarted() {
  MovingCamera = gamemanager::Calculations->MovingCamera;
  building_ = Station->Find<SpriteRenderer>("MainStation");
  Station->SetActive(false);
}

void StationScript::ArriveAtStation(float Distance) {
  const CalculationScript& journey = *gamemanager::Calculations;
  Station->SetActive(true);
  if (!journey.SelectedStation.empty()) {
    building_->picture = SpriteFile = LoadPicture("Stations/" + journey.SelectedStation);
  }
  if (gamemanager::StopTrain && journey.playStopTrainSound) {
    stationDistanceEstimate = static_cast<float>(journey.TrainSpeedMultiplier()) * Distance;
    Station->position.x = MovingCamera->position.x + stationDistanceEstimate;
  }
  AlignPlatform();
  Log::Info("Arrived at station:{}", journey.CurrentStation);
}

void StationScript::OnFrame() {
  if (!gamemanager::StopTrain) return;
  if (_movestation && gamemanager::Calculations->playStopTrainSound) {
    Station->position.x =
        Lerp(Station->position.x, MovingCamera->position.x, Time::FrameTime() - 0.1);
  }
  AlignPlatform();
}

// The estimate holds only for a train that brakes from its base speed for the full 19 seconds.
// Whatever the speed was, the platform belongs where the train will really stand.
void StationScript::AlignPlatform() {
  const double rest = MovingCamera->position.x + BrakingDistance(*gamemanager::Calculations);
  building_->Owner().position.x = rest - Station->position.x;
}

}  // namespace rv
