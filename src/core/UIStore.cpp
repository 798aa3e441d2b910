/*
 * Draws the panel of one car, either as bought, with its level and the price of the next, or as
 * the one for sale. UpdateUI does most of the work, and runs again when the balance changes or
 * loading ends. Its first step, CheckAvailability, also changes shared state: it claims or frees
 * gamemanager::StoreSlotAllocated, the single slot for the next car on offer. The later steps
 * depend on that slot, and leave alone what a station stop has hidden or switched off.
 */
#include "core/UIStore.h"

#include "core/LoadGameData.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr Color kCarAffordable = Color::Rgb(0x59FF9B);
constexpr Color kCarTooDear = Color::Rgb(0x640000);
constexpr Color kLevelAffordable = Color::Rgb(0xA6E39E);
constexpr Color kLevelTooDear = Color::Rgb(0xE08A80);

}  // namespace

void UIStore::OnCreated() {
  Store = Owner().Get<store>();
  group_ = Owner().Get<CanvasGroup>();
  ManagerPanel = Object::FindAnywhere("CanvasMain")->Find("ManagersPanel");
  ManagersEnergyPool = ManagerPanel->Find<Label>("EnergyPool_Manager");
  OutOfOrderImage->SetActive(false);
  // Remembered before the first UpdateUI, which can overwrite the colour with the locked one.
  BuyButtonNormalColor = BuyButtonImage->color;
  BuyButtonLockedColor = Color::Rgba(0x000000AA);
  BuyButtonLockedImage = LoadPicture("SelectedCarImages/BuyButtonLocked");
}

void UIStore::OnEnabled() {
  gamemanager::OnUpdateBalance.Add(this, &UIStore::UpdateUI);
  LoadGameData::OnLoadDataComplete.Add(this, &UIStore::LoadUI);
  UIManager::OnLoadUIComplete.Add(this, &UIStore::UpdateUI);
  // Buying an office raises this event too, and with it the level limit that decides the click
  // sound.
  gamemanager::OnBuyStation.Add(this, &UIStore::CheckTrainSound);
}

void UIStore::OnDisabled() {
  gamemanager::OnUpdateBalance.Remove(this);
  LoadGameData::OnLoadDataComplete.Remove(this);
  UIManager::OnLoadUIComplete.Remove(this);
  gamemanager::OnBuyStation.Remove(this);
}

void UIStore::OnStarted() {
  BuyButton->interactable = false;
  UpdateUI();
}

void UIStore::OnFrame() {
  const store& car = *Store;
  if (!car.StartTimer) return ProgressSlider->SetValueQuietly(0);
  // A stopped car or a paused game leaves the bar where it was instead of emptying it.
  if (car.ProcessorStopped || gamemanager::currentState != gamemanager::State::Running) return;
  const float progress = car.currentTimer / car.storeTimer;
  // A flipped bar runs backwards, so a quarter of the cycle is shown as 0.75.
  sinedValue = sliderImageFlipped ? 1 - progress : progress;
  ProgressSlider->SetValueQuietly(sinedValue);
}

void UIStore::UpdateUI() {
  const store& car = *Store;
  // Must come first, because ShowCarForSale checks the slot that this call may have just claimed.
  // Its 1 or 0 serves directly as the opacity.
  group_->alpha = CheckAvailability();
  if (car.storeUnlocked) {
    ShowBoughtCar();
  } else {
    ShowCarForSale();
  }
  StoreCountText->SetActive(car.storeUnlocked);
  ProgressSlider->SetActive(car.storeUnlocked);
  // At a station this parent was hidden by the stop, and a balance change must not bring it back.
  if (!car.ProcessorStopped) ProgressSlider->Owner().Parent()->SetActive(car.storeUnlocked);
  car.CarOverlappedImage->SetActive(car.storeUnlocked);
  if (ManagerPanel->Active()) UpdateManagerCard();
}

void UIStore::ShowBoughtCar() {
  const store& car = *Store;
  // The next price and its text are worked out only when the level changes, as this runs on every
  // balance change. Whether it can be paid is still checked each time below.
  if (shownLevel_.Changes(car.storeCount)) {
    nextLevelCost_ = car.GetNextStoreCost();
    BuyButtonText->text = "Buy " + gamemanager::FormatNumber(nextLevelCost_);
    StoreCountText->text = std::to_string(car.storeCount);
  }
  BuyCarBtn->SetActive(false);
  BuyButtonImage->picture = BuyButtonNormalImage;
  BuyButtonImage->color = BuyButtonNormalColor;
  // At a station the buy button and its text keep the state that the stop gave them.
  if (car.ProcessorStopped) return;
  const bool affordable = gamemanager::CanBuy(nextLevelCost_);
  if (affordable) BuyButton->interactable = true;
  OutOfOrderImage->SetActive(!affordable);
  BuyButtonText->SetActive(true);
  BuyButtonText->color = affordable ? kLevelAffordable : kLevelTooDear;
}

void UIStore::ShowCarForSale() {
  const store& car = *Store;
  // The car must hold the slot and be affordable, and the tutorial must not be in its Reach25Level
  // phase. Failing any of these, the price stays visible but in the colour for too dear.
  const bool buyable = gamemanager::StoreSlotAllocated == car.storeName &&
                       gamemanager::CanBuy(car.customStoreCost) &&
                       !gamemanager::tutorialManagerObj->IsInPhase(TutorialPhase::Reach25Level);
  BuyCarBtn->interactable = buyable;
  BuyCarBtn->SetActive(!car.ProcessorStopped);
  BuyCarBtnText->color = buyable ? kCarAffordable : kCarTooDear;
  if (shownCarPrice_.Changes(car.customStoreCost)) {
    BuyCarBtnText->text = gamemanager::FormatNumber(car.customStoreCost);
  }
  BuyButton->interactable = false;
  BuyButtonText->SetActive(false);
  BuyButtonImage->picture = BuyButtonLockedImage;
  BuyButtonImage->color = BuyButtonLockedColor;
}

int UIStore::CheckAvailability() {
  const store& car = *Store;
  std::string& slot = gamemanager::StoreSlotAllocated;
  // During a restore a car may take a free slot just before it turns out to be bought.
  if (car.storeUnlocked && slot == car.storeName) slot.clear();
  // The first locked car to be refreshed while the slot is empty takes it. If two locked cars are
  // refreshed in turn, the first claims the slot and the second finds it taken.
  if (!car.storeUnlocked && slot.empty()) slot = car.storeName;
  const bool forSale = gamemanager::CheckStoreAvaiability(car.storeName) == 1;
  const bool shown = car.storeUnlocked || forSale;
  const UIManager& ui = *UIManager::instance;
  Owner().SetParent(shown ? ui.StoresPanelForUnlocked : ui.StoresPanelForLocked);
  // Puts the car on offer behind the others in its panel.
  if (forSale) Owner().MoveToLast();
  Owner().scale = car.PrefabScale;
  return shown ? 1 : 0;
}

void UIStore::CheckTrainSound() {
  // Below the limit a click will buy a level; at the limit it cannot, and the horn says so.
  BuyButton->clickSound = Store->storeCount < store::LevelLimit() ? "yenicash" : "Horn Error";
}

void UIStore::BuyStoreOnClick() {
  if (OutOfOrderImage->Owner().Active()) BuyButton->interactable = false;
  Store->BuyStores();
  // The sound of a click is played before its actions, so this sets that of the next one.
  CheckTrainSound();
}

void UIStore::OnTimerClick() {
  Store->OnStartTimer();
  UIManager::instance->UpdateUI();
}

void UIStore::OnBuyCar() {
  // Set before the selection opens, so that it knows which car it is for.
  UIManager::instance->StoreCarToChange = Store;
  UIManager::instance->onClickCarSelection();
}

void UIStore::EnableDisableTutorialArrow(bool val) {
  TutorialArrow->SetActive(val);
  const Ref<ScrollView> train = Owner().GetInParents<ScrollView>();
  // The train is scrolled only when the arrow is switched on, and only if the panel lies within a
  // scroll view.
  if (val && train) train->Reveal(BuyButton->Owner());
}

}  // namespace rv
