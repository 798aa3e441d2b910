// The journey's physics step, the stages of an arrival, and the time spent away.

#include "core/gamemanager.h"
#include "journey/AnalogueConverter.h"
#include "journey/CalculationScript.h"
#include "journey/StationScript.h"
#include "journey/TimeAway.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/sound/Audio.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "ui/TutorialManager.h"

namespace rv {
namespace {

// Seconds of travel left at each stage of an arrival.
constexpr float kSlowDownAt = 42;
constexpr float kBrakeAt = 19;
constexpr float kMusicFadesAt = 5;
constexpr double kStopAt = 0.1;
/// A player who comes back this close to the station still sees the whole arrival.
constexpr float kArrivalLength = 20;

/// World units a second: the most at which braking begins, and what a second of it takes off.
constexpr float kFastestApproach = 15;
// From 15, a full stop would take about 27 seconds, longer than the 19 seconds of travel left when
// braking begins at speed factor 1. The train is then still rolling when the trip ends, and
// MoveCamera is no longer called.
constexpr float kBraking = 0.55f;

/// The tutorial holds the train until it is over.
bool ClockRuns() {
  const TutorialManager& tutorial = *gamemanager::tutorialManagerObj;
  return tutorial.TutorialHasEnded || tutorial.DeveloperMode;
}

// A zero small field is dropped and others are padded to two digits: 3 hours and 5 minutes read "
// 3H:05M", 3 hours sharp " 3H".
std::string TwoFields(std::int64_t large, char largeUnit, std::int64_t small, char smallUnit) {
  if (small == 0) return Format(" {}{}", large, largeUnit);
  return Format(" {}{}:{:02}{}", large, largeUnit, small, smallUnit);
}

// Shows the largest unit in use and the next one down; the rest is cut off. 90061 seconds read "
// 1D:01H", and 45 seconds " 0M:45S".
std::string CountdownText(TimeSpan left) {
  if (left.Days() > 0) return TwoFields(left.Days(), 'D', left.Hours(), 'H');
  if (left.Hours() > 0) return TwoFields(left.Hours(), 'H', left.Minutes(), 'M');
  return TwoFields(left.Minutes(), 'M', left.Seconds(), 'S');
}

}  // namespace

void CalculationScript::OnStarted() {
  ShowMulti();
  currentEnergyReminder->SetEnabled(false);
  storageEnergyReminder->SetEnabled(false);
  AnimationSpeed = 1;
  // The speed at the start becomes the base to which GetImprovedSpeed adds each notch's extra.
  controlledSpeed = _CameraSpeed;
  energyGauge_ = energyNeedle->Get<AnalogueConverter>();
  gamemanager::CountRewards.Add(this, &CalculationScript::CalculationScript_CountRewards);
}

// The order matters. The clock runs before the arrival stages that read it, and those come before
// the camera, so a train that stops does not move again in that step. Burning and filling come
// before WorkControls, which locks the sliders by the new level, and the labels follow once the
// values are settled.
void CalculationScript::OnPhysicsStep() {
  if (!TrainIsOnStation) TempSelectedStationTrainDistance = SelectedStationTrainDistance();
  if (trainTimeRemaining_ > 0) RunClock();
  if (!gamemanager::isAvailableContracts && gamemanager::GetAcceptedContractsCount() == 0) {
    SetContractRefreshTime(ContractRefreshTime() - Time::StepTime());
  }
  StageArrival();
  if (!TrainStopped()) MoveCamera();

  const float bonus = EngineBonus();
  BurnEnergy(bonus);
  if (canFill) FillTank();
  WorkControls();
  // The tank divided by the burn of a second, as BurnEnergy reckons it: 50 energy at notch 4, with
  // a bonus of 2 and a duration of 1, lasts 25 seconds.
  TimeRemaining = bonus * Energy() / (Multi() * TimeDuration());
  TurnNeedles();
  ShowEnergy();
  ShowBank();
  _UpgradePanelBalanceText->text = mainBalance->text;

  CountUpRewards();
  AddUpDistance();
}

void CalculationScript::SetTrainStopped(bool value) {
  // Setting the same value again does nothing, so listeners hear of each stop once.
  if (std::exchange(trainStopped_, value) == value) return;
  TrainTimeRemainingText->SetEnabled(!value);
  TrainDistanceRemainingText->SetEnabled(!value);
  if (value) OnTrainStopped.Raise();
}

void CalculationScript::RunClock() {
  TrainSpeedDecreasingRate = Time::StepTime() * static_cast<float>(TrainSpeedMultiplier());
  // Travel time passes faster than real time by the speed factor: at factor 4, one second takes 4
  // off the trip.
  if (ClockRuns()) trainTimeRemaining_ -= Time::kStep * TrainSpeedMultiplier();
  ShowTripLeft();
}

void CalculationScript::ShowTripLeft() {
  TrainTimeSpan = TimeSpan::FromSeconds(trainTimeRemaining_);
  if (shownSeconds_.Changes(static_cast<double>(TrainTimeSpan.totalSeconds))) {
    TrainTimeRemainingText->text = CountdownText(TrainTimeSpan);
  }
  const double km = TrainDistanceRemaining();
  // Compared in hundredths, as displayed; one value stands for all distances below 0, which show
  // as 0.
  if (shownDistance_.Changes(km < 0 ? -1 : std::round(km * 100))) {
    TrainDistanceRemainingText->text = Format(" {} KM ", km < 0 ? "0" : FormatN(km, 2));
  }
}

// The stages are separate tests, not alternatives, so a trip restored with little time left passes
// several of them in one step. StopTrain makes the braking stage run once, and the stopped flag
// ends the last two.
void CalculationScript::StageArrival() {
  const float left = TrainTimeRemaining();
  if (!gamemanager::StopTrain && left < kBrakeAt) {
    gamemanager::StopTrain = true;
    gamemanager::Station->ArriveAtStation(left / 19.2f * 92.7f);
    if (playStopTrainSound) gamemanager::stopTrainAudio->clip = StopTrainSound;
    gamemanager::stopTrainAudio->Play();
  }
  // WorkControls reads this flag and locks the throttle, which then slides down.
  if (left < kSlowDownAt) gamemanager::SlowDown = true;
  if (TrainStopped() || left >= kMusicFadesAt) return;
  gamemanager::musicPlaylistController->FadeToVolume(0, 2);
  if (left < kStopAt) {
    SetTrainStopped(true);
    trainStarted = false;
  }
}

void CalculationScript::MoveCamera() {
  if (gamemanager::StopTrain) {
    // A faster train drops to 15 at once when braking begins.
    const float speed = std::min(_CameraSpeed, kFastestApproach);
    _CameraSpeed = speed > 0 ? speed - kBraking * Time::StepTime() : 0;
  } else {
    _CameraSpeed = Lerp(_CameraSpeed, GetImprovedSpeed(), rateOfChange * Time::StepTime());
  }
  MovingCamera->position.x += _CameraSpeed * Time::StepTime();
}

// Speed times time, less half the braking times time squared, over the shorter of the trip left
// and the time to a standstill. Travel seconds are divided by the speed factor to get real ones.
// At speed 15 with 19 left and factor 1, that is 18.9 seconds and about 185 units.
double CalculationScript::BrakingDistance() const {
  const double speed = std::clamp(_CameraSpeed, 0.0f, kFastestApproach);
  const double tripLeft = std::max(0.0, TrainTimeRemaining() - kStopAt);
  const double seconds = std::min(tripLeft / TrainSpeedMultiplier(), speed / kBraking);
  return (speed - kBraking * seconds / 2) * seconds;
}

// On the move, the total is the sum of earlier trips plus this one so far: 100 and 12 show 112. At
// the stop the trip is added to tempTotalDistance, and isValueAdded keeps the following steps at
// the station from adding it again.
void CalculationScript::AddUpDistance() {
  trainDistanceTravelled = SelectedStationTrainDistance() - TrainDistanceRemaining();
  if (!TrainStopped()) {
    isValueAdded = false;
    finalTotalDistance = tempTotalDistance + trainDistanceTravelled;
  } else {
    const bool justRestored = Time::SinceSceneStart() < 1;
    // A game that starts at a station has counted the trip to it already.
    if (justRestored && TempSelectedStationTrainDistance < 1) isValueAdded = true;
    trainTotalDistance = std::exchange(trainDistanceTravelled, 0.0f);
    if (!std::exchange(isValueAdded, true)) {
      tempTotalDistance += std::exchange(trainTotalDistance, 0.0f);
      // No moving step has worked out the total in this session, so it is taken from the sum here.
      if (justRestored) finalTotalDistance = tempTotalDistance;
    }
  }
  if (shownTotalDistance_.Changes(std::round(finalTotalDistance * 100.0))) {
    trainTotalDistanceText->text = FormatN(finalTotalDistance, 2) + " KM";
  }
}

void CalculationScript::ReduceIdleEnergySpend(float value) {
  if (Multi() <= 1) return;
  const TimeAway& away = TimeAway::OfSnapshot();
  SetEnergy(Energy() - static_cast<float>(away.EnergyBurnt(value)));
  // The trip is over, so there is no throttle position left to catch up.
  if (away.Arrived(value)) return SetMulti(1);
  // The locked throttle slid down while the player was away: back at the saved notch it would
  // earn above the notch that the account paid, for as long as it took to slide down again.
  EnergyMultiplier->SetValue(away.ThrottleAfter(value));
  if (away.TankRanDry(value)) {
    Log::Error("X is : {} TimeRemaining is: {} Decreasing Rate: {} TrainTimeRemaining: {}", value,
               TimeRemaining, DecreasingRate, TrainTimeRemaining());
  }
}

void CalculationScript::ReduceIdleTrainTime(float value) {
  double& left = trainTimeRemaining_;
  if (left > 0) {
    const TimeAway& away = TimeAway::OfSnapshot();
    if (ClockRuns()) left = away.TravelLeft(value);
    // Raised to 20, just above the 19 at which braking begins, so that the sound and the braking
    // still play. A trip with 8 seconds left resumes at 20; one with 1 or less is left to end.
    if (!away.Arrived(value) && left > 1 && left < kArrivalLength) left = kArrivalLength;
    if (left < 33) {
      EnergyMultiplier->SetValue(kLowestThrottle);
      _CameraSpeed = controlledSpeed = 10.15f;
    }
    Log::Info("Idle time is {}", value);
  }
  // Outside the block above, so a trip saved with no time left also reaches its station. The clip
  // is not changed for such an arrival.
  if (left < kStopAt) {
    playStopTrainSound = false;
    ReachedStation(SelectedStation);
    gamemanager::musicPlaylistController->FadeToVolume(0, 0.1f);
    _CameraSpeed = 0;
  }
}

TripProgress CalculationScript::CurrentProgress() const {
  return {.TrainIsOnStation = TrainIsOnStation,
          .TrainTimeRemaining = TrainTimeRemaining(),
          .SelectedStationBonus = SelectedStationBonus(),
          .SelectedStationTrainDistance = SelectedStationTrainDistance(),
          .trainTotalDistance = trainTotalDistance,
          .tempTotalDistance = tempTotalDistance,
          .UpgradeClick = gamemanager::UpgradeClick(),
          .RewardStocks = gamemanager::RewardStocks()};
}

// An arrival not yet paid is saved as a train still under way with 0 seconds left, which
// ReduceIdleTrainTime turns into an arrival on loading. A train that has started but still stands
// is saved as departing, with the whole trip ahead of it. Otherwise the current state is saved as
// it is.
TripProgress CalculationScript::ProgressToSave() const {
  TripProgress progress = unpaidArrival_.value_or(CurrentProgress());
  if (unpaidArrival_) {
    progress.TrainIsOnStation = false;
    progress.TrainTimeRemaining = 0;
    // The goods of the time spent away come in a little after the train.
    progress.RewardStocks = std::max(progress.RewardStocks, gamemanager::RewardStocks());
  } else if (trainStarted && TrainStopped()) {
    progress.departing = true;
    progress.TrainIsOnStation = false;
    progress.TrainTimeRemaining = SelectedStationTimeDuration();
    progress.SelectedStationTrainDistance = SelectedStationTimeDuration() * kKmPerSecond;
  }
  return progress;
}

}  // namespace rv
