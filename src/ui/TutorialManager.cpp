/*
 * Walks the player through the phases of the tutorial, with a phase index and a line index as its
 * saved position. Loading locks the listed controls and shows the current line after a delay; the
 * OK button then leads from line to line up to ActionIndex(). There AwaitAction() sets the arrows
 * and unlocks the phase's control, and the phase waits until CompletePhase() is called, which
 * brings on the next one after a delay. When the phases run out, or the tutorial is skipped,
 * HandOverControls() unlocks everything.
 */
#include "ui/TutorialManager.h"

#include <algorithm>

#include "core/LoadGameData.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Controls.h"
#include "ui/TutorialScript.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// LoadTutorial, the polling in StartTutorial and CompletePhase share this key, so a pending start
// can be cancelled from each of them.
constexpr const char* kStart = "StartTutorial";
constexpr const char* kLocomotive = "Zeradu Rodo";
constexpr int kTargetLevel = 25;
// Seconds.
constexpr double kStartDelay = 2;
constexpr double kWelcomeBackPoll = 0.5;
constexpr float kTravelLeftAtEnd = 50;

UIManager& Interface() { return *UIManager::instance; }

int LineCount(TutorialPhase phase) { return static_cast<int>(ScriptOf(phase).lines.size()); }

/// Takes the prefix off the line, and says whether it was there.
bool TakePrefix(std::string& line, std::string_view prefix) {
  // The prefix is looked for anywhere in the line, so spoken text must not contain it.
  if (!Contains(line, prefix)) return false;
  line = ReplaceAll(line, prefix, "");
  return true;
}

// Goes through the whole list, so pointing at one car also takes the arrow off the others, and a
// name that no car has clears them all.
void PointAtCar(std::string_view name) {
  for (const Ref<store>& car : gamemanager::storeList) {
    car->StoreUI->EnableDisableTutorialArrow(car->storeName == name);
  }
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (const Ref<Object>& object : objects) object->SetActive(active);
}

}  // namespace

void TutorialManager::OnCreated() {
  SetAllActive({Arrow_DepartStationButton, Arrow_OpenStockPanelButton, Arrow_CloseStockPanelButton},
               false);
}

void TutorialManager::OnEnabled() {
  LoadGameData::OnLoadDataComplete.Add<TutorialManager>(this, &TutorialManager::LoadTutorial);
}

void TutorialManager::OnStarted() { Interface().ShowTutorial(TutorialPosition::none); }

void TutorialManager::OnDisabled() {
  LoadGameData::OnLoadDataComplete.Remove(this);
  // LoadTutorial sets this saved flag in developer mode just to skip the lessons, so it is taken
  // back here.
  if (DeveloperMode) TutorialHasEnded = false;
}

bool TutorialManager::IsInPhase(TutorialPhase phase) const {
  return !TutorialHasEnded && TutorialPhaseIndex == static_cast<int>(phase);
}

bool TutorialManager::IsOnFarewell() const {
  return IsInPhase(TutorialPhase::End) && TutorialMessageIndex == ActionIndex();
}

// Select-destination has 11 lines, so its action belongs to index 10, the last one. Close-stocks
// has 8 lines and waits at index 8, where there is no line left to show.
int TutorialManager::ActionIndex() const {
  // The stocks are closed after the last line; every other action is asked for by it.
  return LineCount(Phase()) - (Phase() == TutorialPhase::CloseStocksPanel ? 0 : 1);
}

void TutorialManager::LoadTutorial() {
  Cancel(kStart);
  // The index is checked as well as the flag, because Phase() throws for an index past the last
  // phase.
  if (DeveloperMode || TutorialPhaseIndex >= std::ssize(TutorialPhases)) TutorialHasEnded = true;
  if (TutorialHasEnded) return HandOverControls();

  // No screen is open after a start, so the lesson on stocks has to open its own again.
  if (IsInPhase(TutorialPhase::CloseStocksPanel) ||
      (IsInPhase(TutorialPhase::OpenStocksPanel) && PhaseHasEnded)) {
    TutorialPhaseIndex = static_cast<int>(TutorialPhase::OpenStocksPanel);
    TutorialMessageIndex = 0;
    PhaseHasEnded = false;
  }
  Interface().ClearTutorialBox(false);
  ResetUIButtonsForTutorial(false);
  ContractNotify->SetActive(false);
  CallAfter(kStart, kStartDelay, [this] { StartTutorial(); });
}

void TutorialManager::StartTutorial() {
  // The first line waits until the load screen is gone, checking every half second.
  if (UIManager::CurrentState == UIManager::State::LoadGame) {
    CallAfter(kStart, kWelcomeBackPoll, [this] { StartTutorial(); });
  } else if (PhaseHasEnded) {
    // The follow-up that CompletePhase had scheduled did not survive the restart, so the move to
    // the next phase is made here.
    SwitchToNextTutorialPhase();
  } else {
    ShowCurrentLine();
  }
}

void TutorialManager::ShowNextTutorialInstruction() {
  if (TutorialHasEnded) return;
  // The index may go one past ActionIndex(); ShowCurrentLine takes that as the end of the phase.
  ++TutorialMessageIndex;
  ShowCurrentLine();
}

void TutorialManager::SwitchToNextTutorialPhase() {
  PhaseHasEnded = false;
  TutorialMessageIndex = 0;
  // From End, index 6, the increment gives 7, which equals the number of phases and ends the
  // tutorial.
  if (++TutorialPhaseIndex < std::ssize(TutorialPhases)) return ShowCurrentLine();
  TutorialHasEnded = true;
  gamemanager::Calculations->SetTrainTimeRemaining(kTravelLeftAtEnd);
  HandOverControls();
}

void TutorialManager::ShowCurrentLine() {
  const TutorialPhase phase = Phase();
  CurrentTutorialPosition =
      phase == TutorialPhase::CloseStocksPanel ? TutorialPosition::Bottom : TutorialPosition::Top;
  if (TutorialMessageIndex > ActionIndex()) return SwitchToNextTutorialPhase();

  const bool asksForAction = TutorialMessageIndex == ActionIndex();
  // False just for close-stocks at its action index; other phases still have a line to show there.
  if (TutorialMessageIndex < LineCount(phase)) {
    std::string line(ScriptOf(phase).lines[TutorialMessageIndex]);
    if (TakePrefix(line, "Manager: ")) CurrentTutorialSpeaker = TutorialSpeaker::Manager;
    if (TakePrefix(line, "Player: ")) CurrentTutorialSpeaker = TutorialSpeaker::User;
    Interface().ShowTutorial(
        CurrentTutorialPosition, line, phase, [this] { ShowNextTutorialInstruction(); },
        !asksForAction, !asksForAction, Action([this] { AwaitAction(); }));
  } else {
    Interface().ClearTutorialBox(false);
    // Has to follow ClearTutorialBox(false), which turns the blocking on; the player could not
    // close the stocks otherwise.
    Interface().TutorialsPanel->catchesClicks = false;
    AwaitAction();
  }
}

void TutorialManager::AwaitAction() {
  ShowTutorialArrows(Phase());
  EnableDisableUIButtons();
  // Nobody would report an action that lies in the past, and it may not be possible twice.
  if (ActionIsDone()) CompletePhase(Phase());
}

// Covers actions whose result can be read from the game's state. Opening the stocks falls to the
// default and has to be reported through CompletePhase; End has no action.
bool TutorialManager::ActionIsDone() const {
  const auto reachedTarget = [](Ref<store> car) { return car->storeCount >= kTargetLevel; };
  switch (Phase()) {
    case TutorialPhase::SelectDestination: return !gamemanager::Calculations->CanDepart();
    case TutorialPhase::Reach25Level:
      return std::ranges::any_of(gamemanager::storeList, reachedTarget);
    case TutorialPhase::BuySecondCar: return gamemanager::CountUnlockedStores() >= 2;
    case TutorialPhase::BuyThirdCar: return gamemanager::CountUnlockedStores() >= 3;
    case TutorialPhase::CloseStocksPanel:
      return UIManager::CurrentState != UIManager::State::Inventory;
    default: return false;
  }
}

void TutorialManager::CompletePhase(TutorialPhase phase) {
  if (!IsInPhase(phase) || PhaseHasEnded) return;
  // A start still pending would find PhaseHasEnded set and switch phases, and the follow-up below
  // would then advance a second time.
  Cancel(kStart);
  PhaseHasEnded = true;
  TutorialMessageIndex = ActionIndex();
  HideArrows();
  StartRoutine(gamemanager::InvokeMethodWithDelay([this] { ShowNextTutorialInstruction(); },
                                                  ScriptOf(phase).delay));
}

void TutorialManager::ShowTutorialArrows(TutorialPhase currentPhase) {
  HideArrows();
  // HideArrows leaves these alone, so after the first trip they come back when the next phase asks
  // for its action.
  SetAllActive(StationSelectorArrows, currentPhase != TutorialPhase::SelectDestination);
  switch (currentPhase) {
    case TutorialPhase::SelectDestination: return Arrow_DepartStationButton->SetActive(true);
    case TutorialPhase::Reach25Level: return PointAtCar(kLocomotive);
    case TutorialPhase::BuySecondCar:
    case TutorialPhase::BuyThirdCar: return PointAtCar(gamemanager::StoreSlotAllocated);
    case TutorialPhase::OpenStocksPanel: return Arrow_OpenStockPanelButton->SetActive(true);
    case TutorialPhase::CloseStocksPanel: return Arrow_CloseStockPanelButton->SetActive(true);
    case TutorialPhase::End: return;
  }
}

void TutorialManager::HideArrows() {
  SetAllActive({Arrow_DepartStationButton, Arrow_OpenStockPanelButton, Arrow_CloseStockPanelButton},
               false);
  PointAtCar("");
}

void TutorialManager::HandOverControls() {
  Interface().ClearTutorialBox(true);
  ResetUIButtonsForTutorial(true);
  ContractNotify->SetActive(true);
}

// Each listed control must have a Button on it or below it, as the result is used unchecked.
void TutorialManager::ResetUIButtonsForTutorial(bool val) {
  for (const Ref<Object>& control : UIButtonsToDisable) {
    control->GetInChildren<Button>()->SetEnabled(val);
  }
}

// Only unlocks; a control opened for one phase stays usable in the following ones until
// ResetUIButtonsForTutorial(false) locks it again.
void TutorialManager::EnableDisableUIButtons() {
  for (const Ref<Object>& control : UIButtonsToDisable) {
    if (control->name == ScriptOf(Phase()).UIbuttonName) {
      control->GetInChildren<Button>()->SetEnabled(true);
    }
  }
}

}  // namespace rv
