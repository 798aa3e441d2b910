#include "journey/StationScript.h"

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/drawing/World.h"
#include "platform/time/Time.h"

namespace rv {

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
  const double rest = MovingCamera->position.x + gamemanager::Calculations->BrakingDistance();
  building_->Owner().position.x = rest - Station->position.x;
}

}  // namespace rv
