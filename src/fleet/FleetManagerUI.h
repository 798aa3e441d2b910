#pragma once

#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Component.h"

namespace rv {

/// The director's corner of the fleet screen: the level, its bar and the bonus table.
class FleetManagerUI : public Component {
 public:
  void UpdateBonusTextsUI();
  void InitializeProgressBar();
  /// Runs the bar to the director's progress, by way of a full bar when a level has been gained.
  void ShowProgress(bool levelGained);
  void EnableDisableNoTicketsPanel(bool shown);

  /// In the order of the bonus table.
  std::vector<Ref<Label>> MultiplierTexts;
  Ref<Object> NoTicketsPanel;
  Ref<Slider> FMLevelProgressBar;
  Ref<Label> fmLevelText;
  Ref<Object> LevelUpNote;
  float progressBarNewValue = 0;

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;
  Routine FMProgressBarMove();

  /// The level has been granted already; only its show is still to come.
  bool levelToShow_ = false;
};

}  // namespace rv
