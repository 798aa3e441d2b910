/*
 * Gives the car in StoreCarToChange the picture and good of the choice that was pressed, then
 * calls that car's own buy and timer click handlers. StoreCarToChange must be set before a choice
 * is pressed. The tutorial is told last, once the purchase handlers have run.
 */
#include <algorithm>

#include "core/Car.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "platform/base/Log.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

void LogLook(std::string_view moment, const store& car) {
  const Picture* picture = car.StoreUI->BuyButtonNormalImage;
  Log::Debug("{} {} the choice: picture {}, good {} at {} a unit", car.storeName, moment,
             picture ? picture->name : "none", car.FinalProductName,
             gamemanager::UnitPriceOf(car.FinalProductName));
}

}  // namespace

void UIManager::onShowCarSelection() {
  CurrentState = State::CarSelection;
  CarSelectorPanel->SetActive(true);
  gamemanager::FetchCarImages();
}

void UIManager::SelectCar() {
  // The choice is read from the selected control, so this must run from a control whose object has
  // a Car.
  SelectedCar = Control::Selected()->Owner().Get<Car>();
  store& car = *StoreCarToChange;
  LogLook("before", car);
  car.StoreUI->BuyButtonNormalImage = SelectedCar->PrefabImage->picture;
  car.FinalProductName = SelectedCar->FinalProductName;
  LogLook("after", car);
  car.CarHasModified = true;
  car.StoreUI->BuyStoreOnClick();
  car.StoreUI->OnTimerClick();
  onClickCarSelection();
  for (const Ref<store>& each : gamemanager::storeList) each->FetchOverLappedImage();

  const auto managers = std::ranges::count_if(
      gamemanager::storeList, [](const Ref<store>& each) { return each->managerUnlocked; });
  gamemanager::tutorialManagerObj->CompletePhase(TutorialPhase::BuySecondCar);
  // Any choice completes the second-car phase, but this one needs three unlocked managers; with
  // two it stays open.
  if (managers >= 3) gamemanager::tutorialManagerObj->CompletePhase(TutorialPhase::BuyThirdCar);
}

}  // namespace rv
