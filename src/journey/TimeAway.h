#pragma once

#include <limits>
#include <vector>

namespace rv {

class SaveManager;

/// How the time away would have gone in play, worked out from the trip as it was saved: the train
/// runs at the saved notch while the tank lasts, the locked throttle slides down once it is dry or
/// the station is near, and the train stops there. The cars' money and goods, the trip and the
/// tank are all caught up from it, so an absence never pays more than the same time played, nor
/// costs less for lasting longer.
class TimeAway {
 public:
  struct Trip {
    /// Seconds of travel left; 0 or less at a station.
    double travelLeft = 0;
    /// Travel seconds covered in a second at the saved notch.
    int speedFactor = 1;
    float notch = 1;
    /// The throttle slider's value, which sets the notch.
    float throttle = 0.6f;
    float energy = 0;
    /// Energy burnt in a second at the saved notch.
    double burnPerSecond = 0;
    /// The tutorial holds the train until it is over.
    bool clockRuns = true;
  };

  explicit TimeAway(const Trip& trip);

  /// The account of the snapshot that this game started from, worked out on first use.
  static const TimeAway& OfSnapshot();
  static Trip TripOf(const SaveManager& saved);

  bool Arrived(double seconds) const { return seconds >= arrivesAfter_; }
  bool TankRanDry(double seconds) const { return seconds >= dryAfter_; }
  /// Of the first seconds away, those before the stop at the station.
  double ProducingSeconds(double seconds) const;
  /// The producing seconds, each counted at the notch in force then.
  double NotchSeconds(double seconds) const;
  /// Never more than the tank held.
  double EnergyBurnt(double seconds) const;
  /// Seconds of travel still left after that long away; 0 once arrived.
  double TravelLeft(double seconds) const;
  /// The throttle slider's value after that long away: lower than the saved one once the tank
  /// ran dry or the station came near.
  float ThrottleAfter(double seconds) const;

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  /// A while at one notch.
  struct Stretch {
    double seconds;
    float notch;
    float throttle;
    /// Travel seconds covered in a second.
    int pace;
    double burnPerSecond;
  };

  void Slide(float& throttle, float& notch, int& factor) const;
  void Add(const Stretch& stretch, double& left, double& energy);
  /// The sum of what each second of the first ones away adds.
  template <class PerSecond>
  double Sum(double seconds, PerSecond perSecond) const;

  Trip trip_;
  std::vector<Stretch> stretches_;
  double clock_ = 0;
  /// Where the throttle stood at the end of the last stretch.
  float lastThrottle_ = 0;
  double arrivesAfter_ = kNever;
  /// When the tank could no longer hold the throttle open.
  double dryAfter_ = kNever;
};

}  // namespace rv
