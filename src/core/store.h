#pragma once

#include <string>
#include <vector>

#include "core/Declarations.h"
#include "core/Remembered.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

/// One car of the train. Each production cycle pays money and, by the car's slider, goods.
class store : public Component {
 public:
  // Production.

  Routine ProcessTick();
  /// The money share of one cycle. It also brings the goods share up to date.
  double CalculateStoreProfit();
  double CalculateProfitPerSecond();
  /// Goods a second, as of the last CalculateStoreProfit.
  double CalculateProductionPerSecond();
  /// Takes over the slider's value.
  void PercentageProfitChange();
  void UpdatePercentageText();
  double ItemsCrafted() const { return _itemsCrafted > 0 ? _itemsCrafted : 0; }
  /// A change also passes `ItemsCraftedfinal` on to the hub.
  void SetItemsCrafted(double value);

  // Purchases.

  double GetNextStoreCost() const;
  double CostForXStores(int NumberofStores) const;
  /// The number of levels that the balance covers, whatever the level limit.
  int BuyMax() const;
  /// The highest level that the offices bought allow.
  static double LevelLimit();
  void BuyStores();
  void OnStartTimer();
  void UpgradeStoreUpgrade();
  void ShowUpgradeWarning();
  void UnlockManager();
  void UpgradeManager();

  // Time away.

  void CalculateIdleProfit(float SecondsIdle, float LastTimerValue);
  /// The goods follow two seconds later, once the journey has been restored.
  void CalculateOfflineCrafts();
  void CalculateOfflineCraftsFix();
  /// Delivers at once the goods that are still on their way, so that a save holds them.
  void SettleOfflineCrafts();

  // Views.

  void CreateStoreManager(float ManagerCostVal, const std::string& ManagerNameString,
                          const Picture* firstImage, const Picture* secondImage,
                          bool ManagerUnlockedVal);
  void CreateCarChanger();
  void FetchModifiedProperties();
  void FetchOverLappedImage();
  void UpdateUI();
  void ResetOutOfOrder();

  /// After an upgrade level of any car is bought.
  static inline auto& OnUpdateUpgradeUI = PerScene<Event>();
  static constexpr float MAX_Manager_Upgrade = 100;

  std::string storeName;
  std::string storeImage;
  int Storeid = 0;
  /// The level.
  int storeCount = 0;
  bool storeUnlocked = false;

  float baseStoreCost = 0;
  /// The flat price of the first level.
  double customStoreCost = 0;
  /// The factor by which each level is dearer than the one before.
  float storeMultiplier = 0;
  /// For each level and cycle.
  float baseStoreProfit = 0;
  /// What the upgrade row multiplies the profit by.
  float currentMultiplier = 1;
  double profitPerSecond = 0;

  /// Seconds: the cycle's length now, its length at level 0, and the time spent in it.
  float storeTimer = 0;
  float baseTimer = 0;
  float currentTimer = 0;
  /// The cycle gets shorter every so many levels.
  int storeTimerDivision = 1;
  bool StartTimer = false;
  /// The train stands at a station.
  bool ProcessorStopped = false;

  std::string ManagerName;
  float managerCost = 0;
  bool managerUnlocked = false;
  float CurrentManagerLevel = 1;
  /// What the manager multiplies the profit by.
  float CurrentUpgradeMultiplier = 1;
  /// The energy that the manager's next level costs.
  float EnergyConsumption = 50;

  /// The player has chosen the car's type.
  bool CarHasModified = false;
  std::string BuyButtonNormalImageName;
  std::string FinalProductName;
  std::string DefaultProductName;
  float SellingMultiplier = 0;
  double ProductionPerSecond = 0;
  /// The goods of the cycle just completed, until they are passed on.
  double ItemsCraftedfinal = 0;
  /// The percentage of the profit that becomes goods.
  float _profitSliderPerc = 0;
  /// One cycle's profit: all of it, its money share and its goods share.
  double _orignalProfit = 0;
  double _profitPercentage = 0;
  double _remainingPercentageProfit = 0;

  Ref<UIStore> StoreUI;
  Ref<storeupgrade> StoreUpgrade;
  Vec2 PrefabScale{1, 1};
  /// The lanterns, which the time of day fades in and out.
  Ref<Image> CarOverlappedImage;

  // The car's row on the stocks screen.
  Ref<Object> craftingRow;
  std::vector<Ref<Object>> PercentageSliderChildrens;
  Ref<Slider> _percentageSlider;
  Ref<Label> _percentageText;
  Ref<Label> _CraftedItemAmt;
  Ref<Label> ProductNameText;
  Ref<Image> ProductImage;
  Ref<Image> CarImage;
  Ref<Object> craftingPanel;
  Ref<Object> craftingSlider;

 private:
  void OnStarted() override;
  void OnFrame() override;

  void CompleteCycle();
  double UnitPrice() const;
  void PayForLevels();
  void OpenLimitReminder() const;
  double ManagedIdleProfit(double notchSeconds);
  /// Seconds of production while away, each counted at its notch.
  double OfflineCraftSeconds() const;

  double _itemsCrafted = 0;
  float secondsAway_ = 0;
  mutable Remembered<std::string> pricedGood_;
  mutable double unitPrice_ = 0;
  Remembered<double> shownRate_;
  Remembered<std::string> shownGood_;
  Remembered<const Picture*> shownPicture_;
};

}  // namespace rv
