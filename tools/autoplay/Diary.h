#pragma once

#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "platform/time/Clock.h"

namespace rv {

/// When something happened.
struct Moment {
  /// Since the first launch, with the time away.
  double days = 0;
  double minutesPlayed = 0;
};

/// The moments by which the game's pace is judged; empty until they come.
struct Pace {
  std::optional<Moment> tutorial, firstOffice, doublingSale, allCars;
  std::optional<Moment> allOffices, allFactories, allFleetTrains;
  double longestDaysWithoutPurchase = 0;
  double longestDaysWithoutMilestone = 0;

  bool Complete() const { return allCars && allOffices && allFactories && allFleetTrains; }
};

/// Follows a game over its sittings, and prints each milestone as it is first reached.
class Diary {
 public:
  Diary(const ClockSource& clock, std::ostream& out)
      : clock_(clock), out_(out), start_(clock.Now()) {}

  double Days() const;
  void BeginSitting() { sittingBegan_ = Days(); }
  void EndSitting() { minutesBefore_ = Now().minutesPlayed; }

  /// Looks at the running game for new milestones.
  void NoteProgress();
  void NotePurchase();
  /// `gain` is what the sale multiplied the income by.
  void NoteShareSale(double gain);
  /// One line on the state of the company.
  void NoteStanding();
  void Summarise();

  const Pace& pace() const { return pace_; }

  /// Prints the milestone unless it has been reached before.
  void Reach(const std::string& milestone);

 private:
  Moment Now() const;
  void Reach(const std::string& milestone, std::optional<Moment>& moment);
  void Count(const char* what, std::ptrdiff_t owned, std::ptrdiff_t all,
             std::optional<Moment>& full);
  void MeasureWaits();

  const ClockSource& clock_;
  std::ostream& out_;
  DateTime start_;
  Pace pace_;
  std::set<std::string> reached_;
  int shareSales_ = 0;
  double minutesBefore_ = 0;
  // Days.
  double sittingBegan_ = 0;
  double lastPurchase_ = 0;
  double lastMilestone_ = 0;
};

}  // namespace rv
