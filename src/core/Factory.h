#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Component.h"

namespace rv {

class UIFactory;

/// Turns two stocked goods into a third on a timed cycle, and pays money for each cycle.
class Factory : public Component {
 public:
  /// Starts the production routine, in place of one that is running.
  void StartTicking();
  void PauseOrResumeFactory();
  /// The time away only moves the position in the cycle; nothing is made or paid for it.
  void CalculateIdleProfit(float SecondsIdle, float LastTimerValue);
  /// The money of one cycle.
  double CalculateStoreProfit() const;
  float GetCurrentTimer() const { return currentTimer; }
  float GetFactoryTimer() const { return factoryTimer; }

  /// Both buy as many levels as the buy multiplier asks for, or else as the balance covers.
  void BuyStores();
  void BuyFactories();
  double CostForXStores(int NumberofStores) const;
  int BuyMax() const;
  /// How many levels a purchase would buy now.
  int LevelsOnOffer() const;

  void SetProductStores();
  void SelectFactory();
  void UpdateUI();

  /// How many base batches a full batch holds; at least 1.
  float CurrentUpgradeMultiplier() const { return _currentUpgradeMultiplier; }
  void SetCurrentUpgradeMultiplier(float value);
  double ProductFinalAmount() const { return _productFinalAmount; }
  /// A changed amount is credited to the product's stock.
  void SetProductFinalAmount(double value);
  /// What a full batch takes of each input, and what it makes.
  double BatchOfProductOne() const;
  double BatchOfProductTwo() const;
  double BatchOfFinalProduct() const { return YieldOf(_currentUpgradeMultiplier); }
  /// What the station sellers pay for one unit of the product.
  double SalePrice() const;

  Ref<UIFactory> FactoryUI;
  std::string storeName;
  std::string FactoryIcon;
  int factoryID = 0;
  bool factoryUnlocked = false;
  Ref<FactoryUpgrade> FactoryUpgrades;

  // Levels and money.
  double baseStoreCost = 0;
  float baseStoreProfit = 0;
  int factoryCount = 0;
  /// What each level multiplies the price of the next by.
  float storeMultiplier = 0;
  /// Levels for each step by which the cycle shortens.
  int storeTimerDivision = 1;
  float currentMultiplier = 1;
  /// The percentage of a cycle's value that is paid.
  float _profitSliderPerc = 100;

  // The cycle, in seconds.
  float factoryTimer = 0;
  float baseTimer = 0;
  float currentTimer = 0;
  /// Both inputs are at or above their minimum, so the clock runs.
  bool StartTimer = false;
  /// Set exactly while the seller screen is shown; no cycle completes meanwhile.
  bool ProcessorStopped = false;
  bool FactoryPaused = true;
  bool NotEnoughCrafts = false;

  // The recipe.
  std::string FinalProductName;
  std::string RawProductOne;
  std::string RawProductTwo;
  int ProductOneStoreID = 0;
  int ProductTwoStoreID = 0;
  Ref<store> ProductOneStore;
  Ref<store> ProductTwoStore;
  /// The stocks that a cycle needs.
  int ProductOneMin = 1;
  int ProductTwoMin = 1;
  /// The stocks that the unlock needs.
  double ProductOneMinReq = 0;
  double ProductTwoMinReq = 0;
  /// What one base batch takes and makes.
  float ProductOneAmount = 0;
  float ProductTwoAmount = 0;
  int FinalProductBaseQuantity = 0;
  float FinalProductLeveler = 1;
  double CraftItemCost = 0;
  /// What the station sellers pay for the product, as a multiple of the price of its inputs.
  float SellingMultiplier = 1;
  /// Shows the product's stock; may be absent.
  Ref<Label> _CraftedItemAmt;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override { StartTicking(); }
  void OnFrame() override;

  Routine ProcessTick();
  void CompleteCycle();
  void DecreaseCraftItems();
  double YieldOf(double batches) const;
  void BuyLevels();

  double _productFinalAmount = 0;
  float _currentUpgradeMultiplier = 1;
};

}  // namespace rv
