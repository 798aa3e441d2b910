/*
 * Steers the game out of whatever state random play has left it in, by taps, waits and restarts.
 * Each goal is a step function that looks at the game afresh, makes at most one tap or restart and
 * says whether the goal is reached; Persist repeats it once a second until the time allowed runs
 * out. DepartAgain chains the goals: tutorial, main screen, end of the trip, departure.
 */
#include "stress/Recovery.h"

#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Controls.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// The CEO's screen has no close button from the start of a meeting until the return.
constexpr const char* kWaysOut[] = {"/ReminderCloseButton", "/SkipVideoButton", "/NoBtn",
                                    "/ContinueButton",      "/CollectButton",   "/CloseButton",
                                    "/ResumeMeetingButton", "/ReturnButton"};

// Looked up at each call, so that no reference is held across a restart of the game.
CalculationScript& Journey() { return *gamemanager::Calculations; }
const TutorialManager& Tutorial() { return *gamemanager::tutorialManagerObj; }

std::string Situation(Device& device) {
  std::string text =
      Format("screen {}, tutorial phase {}{}, {} s to travel, within reach:",
             UIManager::StateName(UIManager::CurrentState), Tutorial().TutorialPhaseIndex,
             Tutorial().TutorialHasEnded ? " (ended)" : "", Journey().TrainTimeRemaining());
  for (const Seen<Control>& control : device.finger().Controls()) {
    if (control.spot && control.widget->Usable()) text += " " + control.widget->Owner().name;
  }
  return text;
}

/// Takes a step every second until `step` says that it is done.
void Persist(Device& device, std::string_view aim, int seconds, const std::function<bool()>& step) {
  // The step is tried before the first wait and once more after the last, so 60 seconds give up to
  // 61 tries. Time that passes inside a step, as in a restart, is not counted.
  for (int waited = 0; !step(); ++waited) {
    if (waited == seconds) Demand(false, Format("cannot {}: {}", aim, Situation(device)));
    device.Run(1);
  }
}

/// Taps the first control within reach whose path holds one of the names.
bool TapAny(Device& device, std::span<const char* const> names) {
  const auto controls = device.finger().Controls();
  // The names form the outer loop, so an earlier name wins wherever its control stands in the
  // list.
  for (const char* name : names) {
    for (const Seen<Control>& control : controls) {
      if (!control.spot || !control.widget->Usable() || !Contains(control.path, name)) continue;
      device.finger().TapAt(*control.spot);
      return true;
    }
  }
  return false;
}

bool Tap(Device& device, const char* name) { return TapAny(device, {&name, 1}); }

bool TapOnTrain(Device& device, const Button& button) {
  Hand hand = device.hand();
  return hand.TryTap(hand.ScrollTo(button.Owner()));
}

/// A locomotive that stands idle earns nothing until it is tapped.
bool BuyNextCar(Device& device) {
  const store& locomotive = *gamemanager::storeList.front();
  if (!locomotive.StartTimer) return TapOnTrain(device, *locomotive.StoreUI->BuyButton);
  // Takes the first locked car in the list's order; with none left the result is false.
  const auto next =
      std::ranges::find_if(gamemanager::storeList, [](auto& car) { return !car->storeUnlocked; });
  return next != gamemanager::storeList.end() && TapOnTrain(device, *(*next)->StoreUI->BuyCarBtn);
}

bool DoAsTutorialAsks(Device& device) {
  switch (static_cast<TutorialPhase>(Tutorial().TutorialPhaseIndex)) {
    using enum TutorialPhase;
    case SelectDestination:
      // The station selector is opened when the depart button cannot be tapped yet.
      return Tap(device, "/DepartButton") || Tap(device, "/StationSelectorBtn");
    case Reach25Level:
      return TapOnTrain(device, *gamemanager::storeList.front()->StoreUI->BuyButton);
    case BuySecondCar:
    case BuyThirdCar: return Tap(device, "/CarTile_") || BuyNextCar(device);
    case OpenStocksPanel:
    case CloseStocksPanel: return Tap(device, "/StockButton");
    case End: return false;
  }
  // Reached when the phase index matches none of the cases; FinishTutorial then tries the ways
  // out.
  return false;
}

void FinishTutorial(Device& device) {
  Persist(device, "finish the tutorial", 1800, [&] {
    if (Tutorial().TutorialHasEnded) return true;
    if (Tap(device, "/OkBtn")) return false;
    // Between phases, or when the tap asked for cannot be made, something may be in the way, so it
    // is closed.
    if (Tutorial().PhaseHasEnded || !DoAsTutorialAsks(device)) TapAny(device, kWaysOut);
    return false;
  });
}

void FinishTrip(Device& device) {
  constexpr double kWorthLeaving = 10;
  constexpr double kLongestAbsence = 30 * 86400;
  Persist(device, "end the trip", 60, [&] {
    if (Journey().CanDepart()) return true;
    const double left = Journey().TrainTimeRemaining();
    // Long trips are left in pieces: 70 days take absences of 30, 30 and 10 days. The last 10
    // seconds or less are waited out by Persist.
    if (left > kWorthLeaving) device.Restart(std::min(left, kLongestAbsence));
    return false;
  });
}

}  // namespace

void ReturnToMainScreen(Device& device) {
  Persist(device, "get back to the main screen", 120, [&] {
    // A tap means that something was still open, so the goal is judged on a pass that found
    // nothing to tap.
    if (TapAny(device, kWaysOut) || Tap(device, "/OkBtn")) return false;
    return UIManager::CurrentState == UIManager::State::Main &&
           (!Tutorial().TutorialHasEnded || device.finger().CanTap("ManagersButton"));
  });
}

void DepartAgain(Device& device) {
  FinishTutorial(device);
  ReturnToMainScreen(device);
  FinishTrip(device);
  Persist(device, "depart", 120, [&] {
    if (!Journey().TrainStopped() && Journey().TrainTimeRemaining() > 0) return true;
    // Depart comes before the ways out, or a panel's close button could be tapped before its
    // depart button was tried.
    if (!Tap(device, "/DepartButton") && !TapAny(device, kWaysOut)) {
      Tap(device, "/StationSelectorBtn");
    }
    return false;
  });
}

}  // namespace rv
