#pragma once

#include <algorithm>

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

/// A car's upgrade levels, which multiply its profit, and their row on the upgrades screen.
class storeupgrade : public Component {
 public:
  static constexpr double kFirstCost = 1'000'000;
  static constexpr int MaxUpgradeLevel = 50;

  int CurrentUpgradeLevel() const { return _currentUpgradeLevel; }
  void SetCurrentUpgradeLevel(int level) {
    _currentUpgradeLevel = std::min(level, MaxUpgradeLevel);
  }
  void ResetUpgrade();
  /// What the next level costs after the staff's discount, which is what the purchase charges.
  double Price() const;

  void StoreUpgradeAvailable();
  void GetHolderRefrences();
  void UpdateUpgradeUI();

  /// The price of the next level, before the staff's discount.
  double upgradeCost = kFirstCost;
  Ref<rv::store> store;

  Ref<Object> Holder;
  Ref<Button> UpgradeButton_Holder;
  Ref<Label> ButtonText_Holder;
  Ref<Label> StoreLevelIndicator_Holder;
  Ref<Label> ExpectedUpgradeMultiplier_Holder;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  int _currentUpgradeLevel = 1;
};

}  // namespace rv
