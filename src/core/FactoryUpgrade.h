#pragma once

#include <algorithm>
#include <string>

#include "core/Declarations.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

enum class ScreenMode { Details, Upgrades };

/// Sells a factory, its factory levels (twice the batch) and its filler levels (a shorter cycle).
class FactoryUpgrade : public Component {
 public:
  /// Makes the factory's record, and registers it with the hub.
  static void CreateFactoryUpgrade(double UpgradeCost, float UpgradeMultiplier, Factory& FactoryObj,
                                   std::string UpgradeName, double UpgradeFactoryCost,
                                   float UpgradeFillerCost);

  /// Asks only for the money; the stocks that an unlock needs are the panel's concern.
  void UnlockFactory();
  void UpgradeFactory();
  void UpgradeFiller();
  /// A level needs strictly more than its price.
  bool CanUpgradeFactory() const;
  bool CanUpgradeFiller() const;
  void OnClick_PauseFactory();
  void SwitchScreenMode();
  void ShowWarning();
  /// A changed car alters nothing that this record holds.
  void FetchModifiedProperties() {}

  int FactoryLevel() const { return _factoryLevel; }
  void SetFactoryLevel(int level) { _factoryLevel = std::max(level, 1); }
  int FillerLevel() const { return _fillerLevel; }
  void SetFillerLevel(int level) { _fillerLevel = std::max(level, 1); }

  static inline auto& UpgradeSuccess = PerScene<Event>();
  static inline auto& UpgradeFailed = PerScene<Event>();

  ScreenMode CurrentScreenMode = ScreenMode::Details;
  /// Added to the factory's value multiplier by the unlock.
  float upgradeMultiplier = 0;
  double buyCost = 0;
  /// Why the last attempt to buy a level failed.
  bool notEnoughBalance = false;
  bool notEnoughEnergy = false;
  double upgradeFactoryCost = 0;
  /// Energy.
  float upgradeFillerCost = 0;
  std::string upgradeName;
  Ref<Factory> factory;
  /// The record's own object.
  Ref<Object> UpgradePrefab;

 private:
  void OnPause() override { SaveProgress(); }
  void OnResume() override { SaveProgress(); }
  static void SaveProgress();

  int _factoryLevel = 1;
  int _fillerLevel = 1;
};

}  // namespace rv
