/*
 * Draws the director's level, the progress bar and the bonus texts. The texts follow the
 * multiplier event while the component is enabled. FleetManager changes the level and progress
 * first and then calls ShowProgress, whose routine only catches the display up with them.
 */
#include "fleet/FleetManagerUI.h"

#include "fleet/FleetManager.h"
#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/base/Numbers.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"

namespace rv {
namespace {

constexpr const char* kBarRoutine = "FMProgressBarMove";
constexpr float kBarSeconds = 6;
constexpr Color kNeutralBonus = Color::Rgb(0x97A5AB);
constexpr Color kActiveBonus = Color::Rgb(0x97D074);

}  // namespace

void FleetManagerUI::OnEnabled() {
  FleetManager::OnUpdateMultipliers.Add(this, &FleetManagerUI::UpdateBonusTextsUI);
}

void FleetManagerUI::OnDisabled() { FleetManager::OnUpdateMultipliers.Remove(this); }

void FleetManagerUI::OnStarted() {
  FleetManager& fleet = *FleetManager::instance;
  // Settles the progress before anything is drawn: above 0.99 it becomes a level, and what is left
  // above 0.9 goes back to 0.
  if (!fleet.GrantEarnedLevel() && fleet.FMLevelProgress > 0.9f) fleet.FMLevelProgress = 0;
  UpdateBonusTextsUI();
  InitializeProgressBar();
}

void FleetManagerUI::UpdateBonusTextsUI() {
  for (std::size_t i = 0; i < MultiplierTexts.size(); ++i) {
    const auto& [key, value] = FleetManager::fleetRewardCardBonusNameList.EntryAt(i);
    MultiplierTexts[i]->text = Format("{}={}", key, FormatN(value, 2));
    MultiplierTexts[i]->color = value == 1 ? kNeutralBonus : kActiveBonus;
  }
}

void FleetManagerUI::InitializeProgressBar() {
  progressBarNewValue = FleetManager::instance->FMLevelProgress;
  fmLevelText->text = FormatGeneral(FleetManager::instance->fmLevel);
  // A running animation keeps control of the bar, which would otherwise jump.
  if (!IsPending(kBarRoutine)) FMLevelProgressBar->SetValue(progressBarNewValue);
  Log::Debug("FMPRog: {}", progressBarNewValue);
}

void FleetManagerUI::ShowProgress(bool levelGained) {
  // The flag is added to, not overwritten, because the Cancel below may cut off a run that has yet
  // to show its level.
  levelToShow_ |= levelGained;
  progressBarNewValue = FleetManager::instance->FMLevelProgress;
  Cancel(kBarRoutine);
  StartRoutine(kBarRoutine, FMProgressBarMove());
}

Routine FleetManagerUI::FMProgressBarMove() {
  Slider& bar = *FMLevelProgressBar;
  for (float elapsed = 0; elapsed < kBarSeconds;) {
    elapsed += Time::FrameTime();
    const float target = levelToShow_ ? 1 : progressBarNewValue;
    // The share of the gap closed per frame grows with time, from nearly none to a half: after 3
    // of the 6 seconds it is 0.25.
    bar.SetValue(Lerp(bar.Value(), target, elapsed / kBarSeconds * 0.5f));
    // Each step covers only part of the gap, so the bar nears 1 without landing on it.
    if (levelToShow_ && bar.Value() > 0.995f) {
      levelToShow_ = false;
      fmLevelText->text = FormatGeneral(FleetManager::instance->fmLevel);
      LevelUpNote->SetActive(false);
      LevelUpNote->SetActive(true);
      co_await Seconds(0.5);
      bar.SetValue(0);
      // Gives the second run, from empty to the real progress, its full time.
      elapsed = 0;
    }
    co_await NextFrame();
  }
  LevelUpNote->SetActive(false);
}

void FleetManagerUI::EnableDisableNoTicketsPanel(bool shown) { NoTicketsPanel->SetActive(shown); }

}  // namespace rv
