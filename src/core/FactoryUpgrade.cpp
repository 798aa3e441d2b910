/*
 * Holds the prices and levels of one factory and carries out its purchases. CreateFactoryUpgrade
 * ties a record to its factory in both directions and lists it with the hub. The unlock and the
 * factory levels are paid in money, the filler levels in energy. A level purchase first records
 * what is lacking, then either raises UpgradeFailed or pays, raises the price, changes the factory
 * and raises UpgradeSuccess.
 */
#include "core/FactoryUpgrade.h"

#include "core/Factory.h"
#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "journey/FadeOut.h"
#include "persistence/SaveGameData.h"
#include "platform/base/Log.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// A filler level divides the cycle by this, and multiplies the next one's price by it.
constexpr float kFillerStep = 1.05f;

}  // namespace

void FactoryUpgrade::CreateFactoryUpgrade(double UpgradeCost, float UpgradeMultiplier,
                                          Factory& FactoryObj, std::string UpgradeName,
                                          double UpgradeFactoryCost, float UpgradeFillerCost) {
  const Ref<Object> object = Object::Instantiate("Prefabs/FactoryUpgradePrefab");
  const Ref<FactoryUpgrade> record = object->Get<FactoryUpgrade>();
  record->upgradeMultiplier = UpgradeMultiplier;
  record->buyCost = UpgradeCost;
  record->upgradeName = std::move(UpgradeName);
  record->factory = &FactoryObj;
  record->UpgradePrefab = object;
  record->upgradeFillerCost = UpgradeFillerCost;
  record->upgradeFactoryCost = UpgradeFactoryCost;
  FactoryObj.FactoryUpgrades = record;
  gamemanager::factoryUpgrades.push_back(record);
}

void FactoryUpgrade::UnlockFactory() {
  // A repeated press on an unlocked factory must neither charge again nor add upgradeMultiplier a
  // second time.
  if (factory->factoryUnlocked) return;
  if (!gamemanager::CanBuy(buyCost)) {
    Log::Info("Cannot Upgrade");
    ShowWarning();
    return;
  }
  gamemanager::CustomLoad(-buyCost);
  factory->factoryUnlocked = true;
  Log::Info("Unlcocked{}", Owner().name);
  factory->currentMultiplier += upgradeMultiplier;
}

bool FactoryUpgrade::CanUpgradeFactory() const {
  return upgradeFactoryCost < gamemanager::currentBalance;
}

bool FactoryUpgrade::CanUpgradeFiller() const {
  return upgradeFillerCost < gamemanager::Calculations->EnergyPoolStorage;
}

void FactoryUpgrade::UpgradeFactory() {
  Log::Info("Upgrade Factory Cost is : {}Factory is : {}", upgradeFactoryCost, factory->storeName);
  // Clears the other reason first, so that a listener to UpgradeFailed never reads one left from
  // an earlier attempt.
  notEnoughEnergy = false;
  notEnoughBalance = !CanUpgradeFactory();
  if (notEnoughBalance) return UpgradeFailed.Raise();

  gamemanager::currentBalance -= upgradeFactoryCost;
  ++_factoryLevel;
  // Price and batch double together: from a price of 1000, three levels cost 1000 + 2000 + 4000 =
  // 7000 and make the batch eight times as large.
  upgradeFactoryCost *= 2;
  factory->SetCurrentUpgradeMultiplier(factory->CurrentUpgradeMultiplier() * 2);
  // Raised after all the changes, because the panel reads the new price, level and multiplier
  // while it handles the event.
  UpgradeSuccess.Raise();
  Log::Info("Trying to upgrade the factory{}", _factoryLevel);
}

void FactoryUpgrade::UpgradeFiller() {
  Log::Info("Upgrade Filler Cost is : {}Factory is : {}", upgradeFillerCost, factory->storeName);
  notEnoughBalance = false;
  notEnoughEnergy = !CanUpgradeFiller();
  if (notEnoughEnergy) return UpgradeFailed.Raise();

  gamemanager::Calculations->ReduceEnergyFromBank(upgradeFillerCost);
  gamemanager::Calculations->EnergySpent += upgradeFillerCost;
  // The old price has to be paid and added to EnergySpent before this line raises it. Ten levels
  // multiply the price by about 1.63 and cut a 10 s cycle to about 6.1 s.
  upgradeFillerCost *= kFillerStep;
  factory->factoryTimer /= kFillerStep;
  ++_fillerLevel;
  UpgradeSuccess.Raise();
  Log::Error("Trying to upgrade the Filler{}", _fillerLevel);
}

void FactoryUpgrade::OnClick_PauseFactory() {
  factory->PauseOrResumeFactory();
  Log::Info("Trying to pause factory_ {}", factory->FactoryPaused ? "True" : "False");
  gamemanager::ShowModifiedProperties();
}

void FactoryUpgrade::SwitchScreenMode() {
  const bool details = CurrentScreenMode == ScreenMode::Details;
  CurrentScreenMode = details ? ScreenMode::Upgrades : ScreenMode::Details;
}

void FactoryUpgrade::ShowWarning() {
  gamemanager::uiManagerObj->FactoryPanel->Find<FadeOut>("WarningText")->StartFadeAway();
}

void FactoryUpgrade::SaveProgress() {
  // Called on pause as well as on resume; nothing is written while the sign-in state lasts.
  if (!UIManager::IsInSignInState()) SaveGameData::Save();
}

}  // namespace rv
