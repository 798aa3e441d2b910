/*
 * Keeps the record of a career and works out its pace from the host's clock. Purchases and the end
 * of the tutorial lead to NoteProgress, which compares the game's state with the milestones
 * already reached and prints the new ones. Each new milestone or purchase first closes the wait
 * before it.
 */
#include "autoplay/Diary.h"

#include "core/Factory.h"
#include "core/gamemanager.h"
#include "fleet/FleetTrain.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "ui/TutorialManager.h"

namespace rv {

double Diary::Days() const { return clock_.Now().SecondsSince(start_) / 86400; }

// Right between BeginSitting and EndSitting; after that the sitting is already in minutesBefore_
// and would count twice. With 40 minutes before and 0.01 days since the start it gives 54.4.
Moment Diary::Now() const { return {Days(), minutesBefore_ + (Days() - sittingBegan_) * 1440}; }

void Diary::Reach(const std::string& milestone) {
  if (!reached_.insert(milestone).second) return;
  // Must come before lastMilestone_ moves, or the wait just ended would measure zero.
  MeasureWaits();
  lastMilestone_ = Days();
  out_ << Format("day {:6.2f}  {:6.1f} min played  {}", Days(), Now().minutesPlayed, milestone)
       << std::endl;
}

void Diary::Reach(const std::string& milestone, std::optional<Moment>& moment) {
  Reach(milestone);
  if (!moment) moment = Now();
}

void Diary::Count(const char* what, std::ptrdiff_t owned, std::ptrdiff_t all,
                  std::optional<Moment>& full) {
  // Goes through every number up to `owned`, so a jump from 2 to 4 still prints 3; those reached
  // earlier are dropped by Reach.
  for (int each = 1; each <= owned; ++each) Reach(Format("{} {} of {}", what, each, all));
  // Set after the last Reach, so that the wait for the very last milestone is still measured while
  // Complete() is false.
  if (owned == all && !full) full = Now();
}

void Diary::NoteProgress() {
  using Hub = gamemanager;
  using std::ranges::count_if;
  if (Hub::tutorialManagerObj->TutorialHasEnded) Reach("tutorial over", pace_.tutorial);
  if (Hub::BoughtOfficesCount > 0 && !pace_.firstOffice) pace_.firstOffice = Now();
  Count("car", Hub::CountUnlockedStores(), std::ssize(Hub::storeList), pace_.allCars);
  Count("office", Hub::BoughtOfficesCount, std::ssize(Hub::officeList), pace_.allOffices);
  Count("factory", count_if(Hub::factoryList, [](auto& each) { return each->factoryUnlocked; }),
        std::ssize(Hub::factoryList), pace_.allFactories);
  Count("fleet train",
        count_if(Hub::fleetTrainsList, [](auto& each) { return !each->trainLocked; }),
        std::ssize(Hub::fleetTrainsList), pace_.allFleetTrains);
}

void Diary::MeasureWaits() {
  const auto lengthen = [this](double& longest, double since) {
    longest = std::max(longest, Days() - since);
  };
  lengthen(pace_.longestDaysWithoutPurchase, lastPurchase_);
  // Once everything is owned no such milestone is left to wait for, though purchases may go on.
  if (!pace_.Complete()) lengthen(pace_.longestDaysWithoutMilestone, lastMilestone_);
}

void Diary::NotePurchase() {
  MeasureWaits();
  lastPurchase_ = Days();
  NoteProgress();
}

void Diary::NoteShareSale(double gain) {
  ++shareSales_;
  if (gain >= 2) Reach("a share sale worth x2", pace_.doublingSale);
}

void Diary::NoteStanding() {
  out_ << Format(
              "day {:6.2f}  earned {:.1e}, balance {:.1e}, {} levels, managers {}, energy {:.0f}",
              Days(), gamemanager::lifeTimeEarnings, gamemanager::currentBalance,
              gamemanager::NumOfTrainLevels(), gamemanager::CalculateManagerBonus(),
              gamemanager::Calculations->EnergyPoolStorage)
       << std::endl;
}

void Diary::Summarise() {
  // Counts the stretches still open at the end.
  MeasureWaits();
  out_ << Format("{} after {:.1f} days, {:.1f} hours of play and {} share sales\n",
                 pace_.Complete() ? "Everything is owned" : "Not everything is owned", Days(),
                 minutesBefore_ / 60, shareSales_)
       << Format("Longest stretch with nothing bought: {:.1f} hours\n",
                 pace_.longestDaysWithoutPurchase * 24)
       << Format("Longest stretch without a milestone: {:.1f} days\n",
                 pace_.longestDaysWithoutMilestone);
}

}  // namespace rv
