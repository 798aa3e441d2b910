#include "journey/TimeAway.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "persistence/SaveManager.h"
#include "platform/scene/PerScene.h"
#include "platform/time/Time.h"
#include "ui/TutorialManager.h"

namespace rv {
namespace {

// As the physics step has them.
constexpr double kSlowDownAt = 42;
constexpr double kNearlyEmpty = 0.05;
constexpr float kThrottleSlide = 0.25f;

/// Two slides of the throttle take a few hundred steps; the rest is a handful of stretches.
constexpr int kMostStretches = 10'000;

int SpeedFactorOf(float notch) { return std::max(1, static_cast<int>(std::floor(notch * 0.5f))); }

}  // namespace

TimeAway::TimeAway(const Trip& trip) : trip_(trip) {
  double left = trip.travelLeft;
  double energy = trip.energy;
  float throttle = trip.throttle;
  float notch = trip.notch;
  int factor = trip.speedFactor;
  const double burnPerNotch = trip.notch > 1 ? trip.burnPerSecond / trip.notch : 0;
  for (int turn = 0; turn < kMostStretches && left > 0; ++turn) {
    const bool slowing = trip.clockRuns && left <= kSlowDownAt;
    const double burn = notch > 1 && energy > 0 ? burnPerNotch * notch : 0;
    const int pace = trip.clockRuns ? factor : 0;
    if (notch > 1 && energy <= kNearlyEmpty) dryAfter_ = std::min(dryAfter_, clock_);
    // The throttle is locked and slides down, a physics step at a time, to its lowest value.
    const bool locked = slowing || energy <= kNearlyEmpty;
    if (locked && (notch > 1 || throttle > CalculationScript::kLowestThrottle)) {
      Add({Time::kStep, notch, throttle, pace, burn}, left, energy);
      Slide(throttle, notch, factor);
      continue;
    }
    const double toDry = burn > 0 ? (energy - kNearlyEmpty) / burn : kNever;
    const double toMark = pace > 0 ? (left - (slowing ? 0 : kSlowDownAt)) / pace : kNever;
    const double seconds = std::max(0.0, std::min(toDry, toMark));
    Add({seconds, notch, throttle, pace, burn}, left, energy);
    if (seconds == kNever) return;
    // Set exactly, so that rounding cannot leave the train a hair short of the mark.
    if (toDry <= toMark) {
      energy = kNearlyEmpty;
    } else {
      left = slowing ? 0 : kSlowDownAt;
    }
  }
  lastThrottle_ = throttle;
  if (left <= 0) {
    arrivesAfter_ = clock_;
  } else {
    // Only a trip that the guard cut short comes here; the rest of it counts as standing.
    Add({kNever, 1, throttle, 0, 0}, left, energy);
  }
}

void TimeAway::Slide(float& throttle, float& notch, int& factor) const {
  throttle =
      std::max(throttle - kThrottleSlide * Time::StepTime(), CalculationScript::kLowestThrottle);
  if (const int now = CalculationScript::NotchAt(throttle)) {
    notch = static_cast<float>(now);
    factor = SpeedFactorOf(notch);
  }
}

void TimeAway::Add(const Stretch& stretch, double& left, double& energy) {
  stretches_.push_back(stretch);
  clock_ += stretch.seconds;
  if (stretch.seconds == kNever) return;
  left -= stretch.pace * stretch.seconds;
  energy = std::max(0.0, energy - stretch.burnPerSecond * stretch.seconds);
}

template <class PerSecond>
double TimeAway::Sum(double seconds, PerSecond perSecond) const {
  double sum = 0;
  for (const Stretch& stretch : stretches_) {
    if (seconds <= 0) break;
    const double part = std::min(seconds, stretch.seconds);
    sum += perSecond(stretch) * part;
    seconds -= part;
  }
  return sum;
}

const TimeAway& TimeAway::OfSnapshot() {
  static auto& account = PerScene<std::optional<TimeAway>>();
  // Held, so that a later snapshot can never be taken for this one.
  static auto& accountOf = PerScene<std::shared_ptr<const SaveManager>>();
  if (!account || accountOf != SaveManager::LoadedData) {
    accountOf = SaveManager::LoadedData;
    account.emplace(accountOf ? TripOf(*accountOf) : Trip{});
  }
  return *account;
}

TimeAway::Trip TimeAway::TripOf(const SaveManager& saved) {
  const TutorialManager& tutorial = *gamemanager::tutorialManagerObj;
  // Play works the burn out afresh at its first step; a file's burn below 0 fills nothing.
  const double burn = std::max(0.0, double{saved.DecreasingRate} * gamemanager::Calculations->fps);
  return {.travelLeft = saved.TrainTimeRemaining,
          .speedFactor = std::max(saved.TrainSpeedMultiplier, 1),
          .notch = saved.Multi,
          .throttle = std::clamp(saved.EnergyMultiplierValue, CalculationScript::kLowestThrottle,
                                 CalculationScript::kHighestThrottle),
          .energy = std::clamp(saved.Energy, 0.0f, 100.0f),
          .burnPerSecond = burn,
          .clockRuns = saved.TutorialHasEnded || tutorial.DeveloperMode};
}

double TimeAway::ProducingSeconds(double seconds) const {
  return std::max(0.0, std::min(seconds, arrivesAfter_));
}

double TimeAway::NotchSeconds(double seconds) const {
  return Sum(ProducingSeconds(seconds), [](const Stretch& stretch) { return stretch.notch; });
}

double TimeAway::EnergyBurnt(double seconds) const {
  const double burnt = Sum(seconds, [](const Stretch& stretch) { return stretch.burnPerSecond; });
  return std::min<double>(burnt, trip_.energy);
}

float TimeAway::ThrottleAfter(double seconds) const {
  for (const Stretch& stretch : stretches_) {
    if (seconds < stretch.seconds) return stretch.throttle;
    seconds -= stretch.seconds;
  }
  return stretches_.empty() ? trip_.throttle : lastThrottle_;
}

double TimeAway::TravelLeft(double seconds) const {
  if (!trip_.clockRuns || trip_.travelLeft <= 0) return trip_.travelLeft;
  if (Arrived(seconds)) return 0;
  const double travelled = Sum(seconds, [](const Stretch& stretch) { return stretch.pace; });
  return std::max(0.0, trip_.travelLeft - travelled);
}

}  // namespace rv
