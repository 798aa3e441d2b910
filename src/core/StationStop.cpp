/*
 * Switches the whole train between running and standing at a station. Each call of
 * StopStoresAndFactory flips ProcessorsStopped, and the new value decides whether cars, panels and
 * scenery are held or set going. Bonuses are granted only on stopping, and before ReachedStation
 * is called, because GrantStationBonuses reads TrainIsOnStation.
 */
#include "core/LoadGameData.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "platform/motion/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

void HoldCar(store& car, bool paused) {
  car.ProcessorStopped = paused;
  if (!paused) car.currentTimer = 0;
  UIStore& panel = *car.StoreUI;
  // Switched off in both directions. After a restart UIStore::ShowBoughtCar turns it on again once
  // the next level can be paid for.
  panel.BuyButton->interactable = false;
  panel.ProgressSlider->Owner().Parent()->SetActive(!paused);
  panel.BuyButtonText->SetActive(!paused);
  panel.OutOfOrderImage->SetActive(false);
  for (const Ref<TweenAnimation>& tween : car.Owner().GetAllInChildren<TweenAnimation>()) {
    paused ? tween->Pause() : tween->Play();
  }
}

void GrantStationBonuses() {
  float managerBonus = 1;
  for (const Ref<store>& car : gamemanager::storeList) {
    if (car->storeUnlocked && car->CurrentManagerLevel > 1) {
      // Each manager level above the first adds 2 to a base of 1, for unlocked cars only. Managers
      // at levels 3 and 1 give 1 + 4 + 0 = 5.
      managerBonus += 2 * (car->CurrentManagerLevel - 1);
    }
  }
  // A game that starts at a station stops there too, but has no tally to use up a level bonus.
  const bool arriving = !gamemanager::Calculations->TrainIsOnStation;
  if (arriving) gamemanager::AddRewardLevelBonus(gamemanager::NumOfTrainLevels() / 10);
  gamemanager::AddManagerLevelBonus(managerBonus);
  gamemanager::AddStationLevelBonus(gamemanager::Calculations->SelectedStationBonus());
}

void ShowMotion(bool moving) {
  gamemanager::loadGameDataObj->storePanel->GetInParents<ScrollView>()->horizontal = moving;
  for (const Ref<Animator>& needle : gamemanager::needleList) needle->SetEnabled(moving);
  gamemanager::WindParticles->SetActive(moving);
  gamemanager::uiManagerObj->EPSText->SetEnabled(moving);
}

}  // namespace

void gamemanager::StopStoresAndFactory() {
  ProcessorsStopped = !ProcessorsStopped;
  const bool paused = ProcessorsStopped;
  for (const Ref<store>& car : storeList) HoldCar(*car, paused);
  if (paused) GrantStationBonuses();
  ShowMotion(!paused);
  if (paused) Calculations->ReachedStation(Calculations->SelectedStation);
  CalculateSinglanImageEnable();
}

}  // namespace rv
