#pragma once

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

/// The factory screen's detail panel, which shows one factory at a time.
class FactoryUpdater : public Component {
 public:
  /// Credits come many times a second, so the factory views follow them only while this holds.
  static bool IsOnScreen();

  /// Shows the hub's selected factory.
  void UpdateFactoryObj();
  /// Refreshes every widget.
  void FactoryPurchaseCheck();
  /// Tells for three seconds what a refused purchase lacked.
  void ShowPausedStateAlert();
  void OnTimerClick();

  /// None until the first selection.
  Ref<rv::Factory> Factory;
  Ref<Slider> ProgressSlider;
  Ref<Label> FactoryNameText;
  Ref<Image> FactoryImage;
  Ref<Object> SwitchScreenModeBtn;

  // The unlock.
  Ref<Object> LockedGroup;
  Ref<Button> BuyButton;
  Ref<Object> UnlockPlate;
  Ref<Label> ButtonText;
  Ref<Label> BuyButton_rawProductOneMinText;
  Ref<Label> BuyButton_rawProductTwoMinText;
  Ref<Label> BuyButtonFactoryName;
  Ref<Object> MissingResourcesReminderreminder;

  // Running and levels.
  Ref<Object> Multiplier_Group;
  Ref<Object> Slider_Group;
  Ref<Object> PauseBtn;
  Ref<Label> PauseBtnStateText;
  Ref<Plate> PauseBtnBlinkingImage;
  Ref<Label> FactoryLevelText;
  Ref<Label> FillerLevelText;
  Ref<Button> UpgradeFactoryButton;
  Ref<Button> UpgradeFillerButton;
  Ref<Label> UpgradeFactoryCostText;
  Ref<Label> UpgradeFillerCostText;
  Ref<Label> CurrentUpgradeMultiplierText;
  Ref<Label> CycleText;
  Ref<Label> CycleProfitText;

  // The screen calls the levels of `factoryCount` workshops, to tell them from the factory level.
  Ref<Button> WorkshopButton;
  Ref<Label> WorkshopCountText;
  Ref<Label> WorkshopOfferText;
  Ref<Label> WorkshopCostText;
  /// The main view's buy multiplier, which a purchase follows.
  Ref<Label> WorkshopMultiplierText;
  /// Shown while a purchase would discard what filler levels have gained.
  Ref<Object> WorkshopWarning;

  // The recipe.
  Ref<Image> FinalProductIcon;
  Ref<Image> RawProductOneIcon;
  Ref<Image> RawProductTwoIcon;
  Ref<Label> ProductOneStocksAmountText;
  Ref<Label> ProductTwoStocksAmountText;
  Ref<Label> ProductOneMaxAmountText;
  Ref<Label> ProductTwoMaxAmountText;
  Ref<Label> ProductOneMinAmountText;
  Ref<Label> ProductTwoMinAmountText;
  Ref<Label> FinalProductAmountText;
  Ref<Label> FinalProductBatchText;
  Ref<Label> FinalProductPriceText;
  Ref<Label> FinalProductNameText;
  Ref<Label> RawProductOneNameText;
  Ref<Label> RawProductTwoNameText;

  /// The status line is left to the alert meanwhile.
  bool AlertState = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;
  void OnFrame() override;

  void UpdateReferences();
  void BindButtons();
  void ShowIdentity();
  void ShowStatus();
  void ShowUnlockOffer();
  void ShowLevels();
  void ShowWorkshops();
  void ShowRecipe();
  Routine ShowPauseStateAlert();
};

}  // namespace rv
