/*
 * Lets the player pay to have an owned car carry another good. selectedCarToChange names the car
 * to be changed, and AvailableCar_Current names the offer whose picture and good it would take.
 * Opening the screen or paging leads to ShowSelectedAvailableCar, which draws the offer, its price
 * and the state of the buy button. ChangeSelectedCar then carries out the change and draws the
 * tiles again.
 */
#include <algorithm>

#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "fleet/FleetManager.h"
#include "platform/base/Log.h"
#include "platform/motion/Animator.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr const char* kFirstWagon = "Rorovavoviv Avuvi";

// selectedCarToChange must name a car that FetchStore can find, since the result is dereferenced
// at once.
store& CarToChange() { return *gamemanager::FetchStore(gamemanager::selectedCarToChange); }

double ChangePrice() {
  const store& car = CarToChange();
  // A car cost of 1000, a shareholder factor of 2 and a storeCount of 30 give 2000 + 30000 =
  // 32000.
  const double base =
      car.customStoreCost * gamemanager::ShareholderFactor() + car.customStoreCost * car.storeCount;
  const double bonus = FleetManager::fleetRewardCardBonusNameList["Car Changer Bonus"];
  // The bonus is the share still to be paid, not the discount: 32000 at 0.8 becomes 32000 - 6400 =
  // 25600. Above 0.95 the full price holds.
  return bonus > 0.95f ? base : base - base * (1 - bonus);
}

void ShowCarOnTile(const Object& tile, const store& car) {
  const UIStore& panel = *car.StoreUI;
  Image& image = *tile.Find<Image>("CarImage");
  image.picture = car.storeUnlocked ? panel.BuyButtonImage->picture : panel.BuyButtonLockedImage;
  image.color = car.storeUnlocked ? kWhite : Color::Rgba(0x0000004C);
  // The number on the tile is one below the Storeid, so Storeid 2 reads "1".
  tile.Find<Label>("CarID")->text = std::to_string(car.Storeid - 1);
  tile.Find<Label>("CarProduct")->text = car.storeUnlocked ? car.FinalProductName : "EMPTY";
  tile.Get<Button>()->interactable = car.storeUnlocked;
}

/// Moves the offer by `step`, unless that passes an end of the list.
void PageOffer(UIManager& ui, int step, const std::string& slide) {
  const auto& names = ui.AvailableCar_Names;
  const auto current = std::ranges::find(names, ui.AvailableCar_Current);
  // The index is worked out from the current name, and a name that is not in the list leaves the
  // screen as it is.
  if (current == names.end()) return;
  ui.AvailableCar_Index = static_cast<int>(current - names.begin());
  const int wanted = ui.AvailableCar_Index + step;
  // With five offers, index 4 and a step of 1 give 5, which is past the end: nothing slides, and
  // the same offer is drawn again.
  if (wanted >= 0 && wanted < std::ssize(names)) {
    ui.AvailableCar_Index = wanted;
    ui.CarChangerPanel->Find<Animator>("AvailableCar")->SetTrigger(slide);
  }
  ui.StartRoutine(ui.ShowAvailableCarWithDelay());
}

}  // namespace

void UIManager::onShowCarChanger() {
  // Settles the car to change. The offer is set once more by ShowSelectedAvailableCar, from
  // AvailableCar_Index.
  gamemanager::selectedCarToChange = AvailableCar_Current = kFirstWagon;
  Log::Debug("The car changer opens on {}", kFirstWagon);
  gamemanager::DisableCarSelectedBox();
  LoadCarChangerUI();
  ShowSelectedAvailableCar();
  CarChangerPanel->SetActive(true);
  CurrentState = State::CarChanger;
}

void UIManager::LoadCarChangerUI() {
  for (const Ref<Object>& tile : gamemanager::carChangerList) {
    // A tile carries the name of its car, and that name is the only link between the two.
    ShowCarOnTile(*tile, *gamemanager::FetchStore(tile->name));
    tile->SetParent(CarChangerListPanel);
  }
}

void UIManager::ShowSelectedAvailableCar() {
  // Each offered name needs a picture, a product and a store, because all three are looked up by
  // it below.
  AvailableCar_Current = AvailableCar_Names.at(AvailableCar_Index);
  const Object& screen = *CarChangerPanel;
  screen.Find<Image>("AvailableCar")->picture = DefaultCarImages.at(AvailableCar_Current);
  screen.Find<Image>("ProductItemImage")
      ->Load("Trade_Images/" + DefaultCarProducts.at(AvailableCar_Current));
  screen.Find<Label>("CarName")->text =
      gamemanager::FetchStore(AvailableCar_Current)->DefaultProductName + " Car ";
  screen.Find<Label>("BuyAmount")->text = gamemanager::FormatNumber(ChangePrice());
  screen.Find<Button>("PreviousCarButton")->interactable = AvailableCar_Index > 0;
  screen.Find<Button>("NextCarButton")->interactable =
      AvailableCar_Index + 1 < std::ssize(AvailableCar_Names);
  // The price check has to come first: SelectChangableCar reads the button state that it leaves
  // and then writes its own.
  CheckCarPurchaseAmount();
  SelectChangableCar();
}

void UIManager::CheckCarPurchaseAmount() {
  const double price = ChangePrice();
  CarChangerButButton->interactable = gamemanager::CanBuy(price);
  Log::Debug("A car change at a bonus of {} costs {}; affordable: {}",
             FleetManager::fleetRewardCardBonusNameList["Car Changer Bonus"], price,
             CarChangerButButton->interactable);
}

void UIManager::SelectChangableCar() {
  const store& car = CarToChange();
  const bool sameGood =
      ToLower(car.FinalProductName) == DefaultCarProducts.at(AvailableCar_Current);
  const char* obstacle = nullptr;
  // Later tests overrule earlier ones, so a locked car that is also too dear gets the advice to
  // pick an owned one.
  if (!CarChangerButButton->interactable) obstacle = "You cannot pay for this change yet.";
  if (sameGood) obstacle = "The car that you picked carries this good already.";
  if (!car.storeUnlocked) obstacle = "First pick a car that you own.";
  CarChangerButButton->interactable = !obstacle;
  CarChangerPanel->Find<Label>("ChangeAdvice")->text =
      obstacle ? obstacle : "The car keeps its level and its manager, but loses its upgrades.";
}

void UIManager::AvailableCar_Next() { PageOffer(*this, 1, "CarChangerRight"); }

void UIManager::AvailableCar_Previous() { PageOffer(*this, -1, "CarChangerLeft"); }

Routine UIManager::ShowAvailableCarWithDelay() {
  // By then the old offer has slid out of view.
  co_await Seconds(0.11);
  ShowSelectedAvailableCar();
}

void UIManager::ChangeSelectedCar() {
  // Taken once, before the car changes, so that the sum checked, charged and logged is the same.
  const double price = ChangePrice();
  // Tested again because the button shows only what was affordable when it was last set.
  if (!gamemanager::CanBuy(price)) return Log::Info("Cannot Buy {0}", AvailableCar_Current);
  store& car = CarToChange();
  car.StoreUI->BuyButtonNormalImage = DefaultCarImages.at(AvailableCar_Current);
  car.StoreUI->BuyButtonImage->picture = car.StoreUI->BuyButtonNormalImage;
  car.FinalProductName = DefaultCarProducts.at(AvailableCar_Current);
  car.CarHasModified = true;
  // From here the upgrades are undone, as the advice in SelectChangableCar warns.
  car.StoreUpgrade->SetCurrentUpgradeLevel(0);
  car.currentMultiplier = 1;
  gamemanager::currentBalance -= price;
  car.StoreUpgrade->ResetUpgrade();
  Log::Info("{} now carries {}, for {}", car.storeName, car.FinalProductName, price);
  Log::Info("{} is back at upgrade level {}", car.storeName,
            car.StoreUpgrade->CurrentUpgradeLevel());
  // The tiles show picture and good, both of which have just changed.
  LoadCarChangerUI();
  CarChangerButButton->interactable = false;
  // Says why the button rests: the car carries the offered good now.
  SelectChangableCar();
}

}  // namespace rv
