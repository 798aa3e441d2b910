#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

enum class TutorialPhase {
  SelectDestination,
  Reach25Level,
  BuySecondCar,
  BuyThirdCar,
  OpenStocksPanel,
  CloseStocksPanel,
  End,
};
enum class TutorialPosition { none, Top, Bottom };
enum class TutorialSpeaker { User, Manager };

/// The dialogue that leads a new player through the first minutes.
class TutorialManager : public Component {
 public:
  static constexpr std::array TutorialPhases{
      TutorialPhase::SelectDestination,
      TutorialPhase::Reach25Level,
      TutorialPhase::BuySecondCar,
      TutorialPhase::BuyThirdCar,
      TutorialPhase::OpenStocksPanel,
      TutorialPhase::CloseStocksPanel,
      TutorialPhase::End,
  };

  /// False for every phase once the tutorial has ended.
  bool IsInPhase(TutorialPhase phase) const;
  /// Reports that the player did what `phase` asks for. If that is the current phase, it ends:
  /// its arrows are hidden and the follow-up comes after the phase's delay. Otherwise, and when
  /// it has ended already, nothing happens.
  void CompletePhase(TutorialPhase phase);
  /// The last line of all is the current one.
  bool IsOnFarewell() const;

  void LoadTutorial();
  void StartTutorial();
  void ShowNextTutorialInstruction();
  void SwitchToNextTutorialPhase();
  void ShowTutorialArrows(TutorialPhase currentPhase);
  void ResetUIButtonsForTutorial(bool val);
  void EnableDisableUIButtons();

  // These five are saved.
  TutorialPosition CurrentTutorialPosition = TutorialPosition::none;
  int TutorialMessageIndex = 0;
  /// One past the last phase after the end.
  int TutorialPhaseIndex = 0;
  bool TutorialHasEnded = false;
  /// The phase's action is done, and its follow-up is pending.
  bool PhaseHasEnded = false;

  /// Skips the tutorial.
  bool DeveloperMode = false;
  TutorialSpeaker CurrentTutorialSpeaker = TutorialSpeaker::Manager;
  /// The station selector's next and previous controls, hidden for the first trip.
  std::vector<Ref<Object>> StationSelectorArrows;
  Ref<Object> ContractNotify;
  Ref<Object> Arrow_DepartStationButton;
  Ref<Object> Arrow_OpenStockPanelButton;
  Ref<Object> Arrow_CloseStockPanelButton;
  /// Locked while the tutorial runs.
  std::vector<Ref<Object>> UIButtonsToDisable;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

  TutorialPhase Phase() const { return TutorialPhases.at(TutorialPhaseIndex); }
  /// The line index at which the phase waits for the player to act.
  int ActionIndex() const;
  bool ActionIsDone() const;
  void ShowCurrentLine();
  void AwaitAction();
  void HideArrows();
  void HandOverControls();
};

}  // namespace rv
