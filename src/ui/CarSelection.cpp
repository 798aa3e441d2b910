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

void UIManager::onShowCarSelection() {
  CurrentState = State::CarSelection;
  CarSelectorPanel->SetActive(true);
  gamemanager::FetchCarImages();
}

void UIManager::SelectCar() {
  SelectedCar = Control::Selected()->Owner().Get<Car>();
  store& car = *StoreCarToChange;
  Log::Info("{} turns from {} to {}", car.storeName, car.FinalProductName,
            SelectedCar->FinalProductName);
  car.StoreUI->BuyButtonNormalImage = SelectedCar->PrefabImage->picture;
  car.FinalProductName = SelectedCar->FinalProductName;
  car.CarHasModified = true;
  car.StoreUI->BuyStoreOnClick();
  car.StoreUI->OnTimerClick();
  onClickCarSelection();
  for (const Ref<store>& each : gamemanager::storeList) each->FetchOverLappedImage();

  const auto managers = std::ranges::count_if(
      gamemanager::storeList, [](const Ref<store>& each) { return each->managerUnlocked; });
  gamemanager::tutorialManagerObj->CompletePhase(TutorialPhase::BuySecondCar);
  if (managers >= 3) gamemanager::tutorialManagerObj->CompletePhase(TutorialPhase::BuyThirdCar);
}

}  // namespace rv
