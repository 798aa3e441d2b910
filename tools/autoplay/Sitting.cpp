// The course of a sitting: the tutorial, the trips and the arrivals.

#include <stdexcept>

#include "autoplay/Audit.h"
#include "autoplay/Player.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "platform/widgets/Controls.h"
#include "ui/TutorialManager.h"

namespace rv {
namespace {

constexpr double kSecondsToReadALine = 4;
/// The title, and the offer to sign in that follows it, are over by then.
constexpr double kSecondsToSettle = 31;
constexpr double kSecondsBeforeLeaving = 90;
/// Errands take a while, and none is begun this many seconds before an arrival.
constexpr double kLastCall = 120;

CalculationScript& Journey() { return *gamemanager::Calculations; }

/// The longest route that is over when the player comes back.
int RouteFor(double hoursAway) {
  const auto& hours = Journey().stationTimeDurations;
  // Needs the durations in rising order. With routes of 1, 4 and 8 hours and 6 hours away,
  // upper_bound stops at the 8 and the result is 1, the 4-hour route. It is -1 when even the first
  // is too long.
  return static_cast<int>(std::ranges::upper_bound(hours, hoursAway) - hours.begin()) - 1;
}

}  // namespace

void Player::Sit(const Plan& plan) {
  hand_.Wait(4);
  if (gamemanager::tutorialManagerObj->TutorialHasEnded) {
    // The rest of the 31 seconds; the first 4 were waited before asking about the tutorial.
    hand_.Wait(kSecondsToSettle - 4);
    hand_.TryTap("ReminderCloseButton");
    Audit(engine_, hand_);
    hand_.TryVideo("WelcomeVideoButton");
    hand_.TryTap("ContinueButton");
  } else {
    DoTutorial();
  }
  Collect();
  TakeGifts();
  TendStation();
  TendFleet(plan.hoursAway);
  TendFactories();
  if (plan.maySellShares) SellShares();

  // Cars are bought only under way, and the nearest city pays the best multiplier.
  Depart(0);
  while (Journey().TrainTimeRemaining() > kLastCall) Ride(15);
  // The loop above stops up to two minutes early, and Collect waits out the remainder.
  Collect();
  TendStation();
  TendFactories();

  // TakeContract runs before the departure, as a contract may turn the trip to the city one short
  // of the longest route.
  Depart(TakeContract(RouteFor(plan.hoursAway)));
  Ride(kSecondsBeforeLeaving / 2);
  TakeGifts();
  TendCeo();
  PromoteManagers();
  Ride(kSecondsBeforeLeaving / 2);
  KeepGoods();
  if (plan.hurry) OpenThrottle();
  Audit(engine_, hand_);
}

void Player::DoTutorial() {
  constexpr int kMostSteps = 3600;
  for (int step = 0; !gamemanager::tutorialManagerObj->TutorialHasEnded; ++step) {
    // 3,600 steps of at least half a second make half an hour of play or more.
    if (step == kMostSteps) throw std::runtime_error("the tutorial does not end");
    hand_.Wait(0.5);
    TakeTutorialStep();
  }
  // The end of the tutorial is no purchase, so nothing else would note it at this moment.
  diary_.NoteProgress();
}

void Player::TakeTutorialStep() {
  using enum TutorialPhase;
  const TutorialManager& tutorial = *gamemanager::tutorialManagerObj;
  const auto& cars = gamemanager::storeList;
  // A line of text comes before any phase, as it must be tapped away first.
  if (hand_.CanTap("OkBtn")) {
    hand_.Wait(kSecondsToReadALine);
    hand_.Tap("OkBtn");
  } else if (tutorial.PhaseHasEnded) {
    return;
  } else if (tutorial.IsInPhase(SelectDestination)) {
    // Departs if the button is within reach, and otherwise opens the selector, so that a later
    // step can depart.
    if (!hand_.TryTap("DepartButton")) hand_.TryTap("StationSelectorBtn");
  } else if (tutorial.IsInPhase(Reach25Level)) {
    hand_.TryTap(cars[0]->StoreUI->BuyButton->Owner().Path());
  } else if (tutorial.IsInPhase(BuySecondCar)) {
    BuyCar(*cars[1]);
  } else if (tutorial.IsInPhase(BuyThirdCar)) {
    BuyCar(*cars[2]);
  } else if (tutorial.IsInPhase(OpenStocksPanel) || tutorial.IsInPhase(CloseStocksPanel)) {
    hand_.TryTap("StockButton");
  }
}

void Player::TendStation() {
  DeliverContracts();
  SellGoods();
  BuyOffices();
  BuyStation();
}

void Player::Depart(int route) {
  Open("StationSelectorBtn");
  // Moves onwards only: from index 1 to route 3 takes two taps, and a route at or below the index
  // takes none.
  for (int i = Journey().TrainIndex; i < route; ++i) hand_.Tap("NextStationButton");
  hand_.Tap("DepartButton");
  hand_.Wait(2);
}

void Player::Ride(double seconds) {
  // Shopping comes first and takes time of its own, so a ride lasts longer than `seconds`.
  GrowTrain();
  hand_.Wait(seconds);
}

/// Waits for the arrival and its tally.
void Player::Collect() {
  constexpr int kLongestWait = 600;
  for (int waited = 0; !hand_.CanTap("CollectButton"); ++waited) {
    // After 600 rounds of a second or more the train is taken to be stuck.
    if (waited == kLongestWait) throw std::runtime_error("the arrival pays nothing");
    hand_.TryTap("ReminderCloseButton");
    hand_.Wait(1);
  }
  // Audited while the tally is still on the screen, since the taps below dismiss it.
  Audit(engine_, hand_);
  hand_.TryVideo("CollectVideoButton");
  // Tried and not demanded, because the button may be gone once the video has paid.
  hand_.TryTap("CollectButton");
  hand_.Wait(1);
}

void Player::OpenThrottle() {
  constexpr double kTank = 100;
  hand_.CloseAll();
  // Energy set aside for tickets and the next fleet train is not burnt; without a surplus the
  // throttle stays as it is.
  if (SpareEnergy() <= 0 || !hand_.CanTap("FillSlider")) return;
  hand_.Slide("FillSlider", 1);
  // Ten seconds for the tank to fill before the throttle opens.
  hand_.Wait(kTank / 10);
  hand_.Slide("Throttle", CalculationScript::kHighestThrottle);
  diary_.Reach("full throttle");
}

void Player::TakeGifts() {
  Open("BonusButton");
  hand_.TryTap("ClaimDailyButton");
  hand_.TryTap("TakeEnergy");
  hand_.CloseAll();
  hand_.TryVideo("EnergyVideoButton");
}

void Player::Open(const std::string& button) {
  // Goes through the hand and then audits, so every screen that the player opens this way has its
  // figures checked.
  hand_.Open(button);
  Audit(engine_, hand_);
}

void Player::Buy(const std::string& target) {
  hand_.Tap(target);
  // Reached only if the tap worked, as Tap throws otherwise and no purchase is noted.
  diary_.NotePurchase();
}

bool Player::TryBuy(const std::string& target) {
  if (!hand_.TryTap(target)) return false;
  diary_.NotePurchase();
  return true;
}

}  // namespace rv
