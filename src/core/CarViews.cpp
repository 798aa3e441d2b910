/*
 * Builds and refreshes the views of a car: manager card, changer tile, pictures and upgrade
 * holder. CreateStoreManager sets StoreUI, which the refreshing methods dereference, so it has to
 * run before them. The gamemanager methods walk their lists and pass the work on to each entry or
 * set its widgets directly.
 */
#include "core/Car.h"
#include "core/CarChanger.h"
#include "core/FactoryUpgrade.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {

void store::CreateStoreManager(float ManagerCostVal, const std::string& ManagerNameString,
                               const Picture* firstImage, const Picture* /*secondImage*/,
                               bool ManagerUnlockedVal) {
  ManagerName = ManagerNameString;
  managerCost = ManagerCostVal;
  managerUnlocked = ManagerUnlockedVal;
  const Ref<Object> card = Object::Instantiate("Prefabs/ManagerPrefab");
  card->name = "Manager_" + ManagerName;
  card->Find<Image>("First")->picture = firstImage;
  card->Find<Image>("Second")->picture = CarImage->picture;
  StoreUI = Owner().Get<UIStore>();
  StoreUI->ManagerPrefab = card;
  StoreUI->ManagerButton = card->Find<Button>("UnlockManagerButton");
  StoreUI->ManagerLockedPanel = card->Find("LockedPanel");
  StoreUI->ShowManagerState();
}

void store::CreateCarChanger() {
  const Ref<Object> tile = Object::Instantiate("Prefabs/CarChanger");
  // CarChanger knows its car by this object name alone, and selecting the tile stores it.
  tile->name = storeName;
  gamemanager::carChangerList.push_back(tile);
}

void store::FetchModifiedProperties() {
  // Taken before the condition below, where a changed picture would short-circuit the check and
  // leave the new good unrecorded.
  const bool newGood = shownGood_.Changes(FinalProductName);
  if (shownPicture_.Changes(StoreUI->BuyButtonImage->picture) || newGood) {
    // The locomotive is recognised by its button picture and gets a fixed car picture instead of
    // one named after its product.
    const bool locomotive = StoreUI->BuyButtonImage->PictureName() == "StorePrefab_Gold";
    ProductNameText->text = FinalProductName;
    ProductImage->Load("Trade_Images/" + FinalProductName);
    CarImage->Load("SelectedCarImages/Car_" + (locomotive ? "GoldNew" : FinalProductName));
    // Keeps the manager card in step, as it copied the car picture only when it was created.
    StoreUI->ManagerPrefab->Find<Image>("Second")->picture = CarImage->picture;
  }
  for (const Ref<Object>& part : PercentageSliderChildrens) {
    // The comparison works as an exclusive or: a locked car shows just NoCarText, an unlocked one
    // the other parts.
    part->SetActive(storeUnlocked != (part->name == "NoCarText"));
  }
}

void store::FetchOverLappedImage() {
  CarOverlappedImage->Load("BlankImages/BLANK_" + FinalProductName);
}

void store::UpdateUI() { StoreUI->UpdateUI(); }

void store::ResetOutOfOrder() { StoreUI->OutOfOrderImage->SetActive(false); }

void gamemanager::FetchCarImages() {
  for (const Ref<Car>& tile : CarList) tile->FetchImages();
}

void gamemanager::DisableCarSelectedBox() {
  // Going through the whole list also clears the highlight of the tile chosen before.
  for (const Ref<Object>& tile : carChangerList) tile->Get<CarChanger>()->disableselectedBoxes();
  uiManagerObj->ShowSelectedAvailableCar();
}

void gamemanager::updateUpgradesHolder() {
  for (const Ref<Object>& holder : upgradesHolder) {
    // The result is dereferenced unchecked, so a holder's object name must be one that FetchStore
    // can find.
    const store& car = *FetchStore(holder->name);
    for (const char* part : {"Scroll View", "InteractableItems", "CarImage"}) {
      holder->Find(part)->SetActive(car.storeUnlocked);
    }
    holder->Find("NoCarText")->SetActive(!car.storeUnlocked);
    holder->Find<Image>("CarImage")->picture = car.StoreUI->BuyButtonNormalImage;
    holder->Find<Label>("StoreNameText")->text = car.storeName;
    holder->Find<Label>("NoCarText/Reason")->text = car.storeName + " is not in your train yet";
  }
}

void gamemanager::ShowModifiedProperties() {
  for (const Ref<store>& car : storeList) car->FetchModifiedProperties();
  for (const Ref<FactoryUpgrade>& upgrade : factoryUpgrades) upgrade->FetchModifiedProperties();
}

}  // namespace rv
