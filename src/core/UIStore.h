#pragma once

#include "core/Declarations.h"
#include "core/Remembered.h"
#include "platform/base/Color.h"
#include "platform/scene/Object.h"

namespace rv {

class CanvasGroup;

/// A car's panel in the train, and its card on the managers screen.
class UIStore : public Component {
 public:
  void LoadUI();
  void UpdateUI();
  /// Puts the panel in the train or out of sight; 1 when it is shown, else 0.
  int CheckAvailability();
  void AddUpgradeOption();
  /// Shows the parts of the card that belong to an idle manager, or those of a working one.
  void ShowManagerState();
  void CheckTrainSound();
  void ResetManagerButton();
  void BuyStoreOnClick();
  void OnTimerClick();
  void OnBuyCar();
  void ShowWarning();
  void EnableDisableTutorialArrow(bool val);

  Ref<store> Store;
  Ref<Label> StoreCountText;
  /// The car itself; `BuyButtonImage` is its picture.
  Ref<Button> BuyButton;
  Ref<Image> BuyButtonImage;
  Ref<Label> BuyButtonText;
  const Picture* BuyButtonNormalImage = nullptr;
  const Picture* BuyButtonLockedImage = nullptr;
  Color BuyButtonNormalColor;
  Color BuyButtonLockedColor;
  /// Shown while the next level cannot be paid.
  Ref<Image> OutOfOrderImage;
  Ref<Button> BuyCarBtn;
  Ref<Label> BuyCarBtnText;
  Ref<Object> TutorialArrow;

  Ref<Slider> ProgressSlider;
  /// The bar empties in this cycle.
  bool sliderImageFlipped = false;
  float sinedValue = 0;

  /// The manager's card.
  Ref<Object> ManagerPrefab;
  Ref<Button> ManagerButton;
  Ref<Object> ManagerLockedPanel;
  /// The managers screen.
  Ref<Object> ManagerPanel;
  Ref<Label> ManagersEnergyPool;
  bool upgradeOptionAdded = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDisabled() override;

  void ShowBoughtCar();
  void ShowCarForSale();
  void UpdateManagerCard();
  void UpdateManagerButton();

  Ref<CanvasGroup> group_;
  Remembered<int> shownLevel_;
  double nextLevelCost_ = 0;
  Remembered<double> shownCarPrice_;
};

}  // namespace rv
