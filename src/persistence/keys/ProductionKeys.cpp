// The preference keys of cars, managers, factories and factory upgrades.

#include "core/Factory.h"
#include "core/FactoryUpgrade.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "persistence/LoadPlayerDataPrefs.h"
#include "persistence/SaveGameData.h"
#include "persistence/keys/Entries.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Image.h"

namespace rv {
namespace {

/// Describes each of the objects, with its number counted from `first`.
void Each(Entries entries, const auto& objects, int first, auto describe) {
  // The number is the object's position plus `first`, so entries under it follow the order of the
  // list: counted from 1, the second object gets "2". Reordering a list would hand those entries
  // to other objects.
  for (const auto& object : objects) describe(entries, *object, std::to_string(first++));
}

void FactoryKeys(Entries entries, Factory& factory, const std::string& number) {
  // Some keys end in the factory's number and others in its name, so both the list order and the
  // names must stay stable for old entries to be found.
  const std::string& name = factory.storeName;
  entries.Value("Factorycount_" + number, factory.factoryCount);
  entries.Value("Factorymultiple_" + number, factory.currentMultiplier);
  entries.WriteOnly("Factorycurrenttimer_" + number, factory.currentTimer);
  entries.IfPresent("Factorytimer_" + number, factory.factoryTimer);
  entries.Value("FactoryprofitSliderPerc_" + name, factory._profitSliderPerc);
  entries.ValueOr("ProcessorStopped_" + name, factory.ProcessorStopped, false);
  // A factory without this entry counts as paused, so the last step of this function does not
  // start it.
  entries.ValueOr("FactoryPaused_" + name, factory.FactoryPaused, true);
  entries.Bit("Factorytimeractive_" + number, factory.StartTimer);
  // This factory's entry is written like the others but never read, so loading leaves its unlocked
  // flag as it is.
  if (!entries.Reading() || name != "Plastics") {
    entries.ValueOr("Factoryunlocked_" + name, factory.factoryUnlocked, false);
  }
  // Done last, when the timer and the flags already hold their stored values.
  if (entries.Reading() && !factory.FactoryPaused) factory.StartTicking();
}

void UpgradeKeys(Entries entries, FactoryUpgrade& upgrade, const std::string& number) {
  Factory& factory = *upgrade.factory;
  const std::string& name = factory.storeName;
  entries.IfPresent("UpgradeFillerCost_" + name, upgrade.upgradeFillerCost);
  entries.Narrowed("UpgradeFactoryCost_" + name, upgrade.upgradeFactoryCost);
  // Pass returns the stored level while reading and the present one while writing, so the setters
  // run in both directions and a save sets each level to itself.
  upgrade.SetFactoryLevel(entries.Pass("FactoryLevel_" + name, upgrade.FactoryLevel()));
  upgrade.SetFillerLevel(entries.Pass("FillerLevel_" + name, upgrade.FillerLevel()));
  entries.IfPresent("ProductOneAmount_" + name, factory.ProductOneAmount);
  entries.IfPresent("ProductTwoAmount_" + name, factory.ProductTwoAmount);
  factory.SetCurrentUpgradeMultiplier(
      entries.Pass("CurrentUpgradeMultiplier_" + name, factory.CurrentUpgradeMultiplier()));
  // FactoryKeys reads the unlocked state from its own key, which ends in the name; this copy ends
  // in the number and holds 1 or 0.
  entries.WriteOnly("Factoryupgradeunlocked_" + number, int{factory.factoryUnlocked});
}

/// A picture of that name among those of the chosen cars; one that is not there changes nothing.
void TakeChosenPicture(UIStore& panel, const std::string& name) {
  const std::string path = "SelectedCarImages/" + name;
  if (Resources::Current().HasPicture(path)) panel.BuyButtonNormalImage = LoadPicture(path);
}

void PictureKey(Entries entries, const store& car) {
  UIStore& panel = *car.StoreUI;
  const Picture* chosen = panel.BuyButtonNormalImage;
  const std::string key = "ImageName_" + car.storeName;
  // A save without a chosen picture stores nothing, and any name stored earlier stays.
  if (!entries.Reading() && !chosen) return;
  // Always true while writing, so the part below the block is reached only by a read that finds no
  // stored name.
  if (entries.Has(key)) {
    const std::string name = entries.Pass<std::string>(key, chosen ? chosen->name : "");
    if (entries.Reading()) TakeChosenPicture(panel, name);
    return;
  }
  // Without a stored picture the car takes the one on its button, unless the button shows none or
  // that of a car for sale, which a bought car would then keep for good.
  const Picture* shown = panel.BuyButtonImage->picture;
  // The pictures are compared by address, so this relies on the button and the panel pointing to
  // the same Picture object.
  if (shown && shown != panel.BuyButtonLockedImage) panel.BuyButtonNormalImage = shown;
}

void UpgradeRowKeys(Entries entries, storeupgrade& row, const std::string& name) {
  const std::string levelKey = "StoreUpgradeCurrentUpgradeLevel_" + name;
  // Without an entry the row keeps its level. With one, the level is checked before it is set, and
  // the lower bound of 1 shuts out a stored 0.
  if (entries.Has(levelKey)) {
    const int level = entries.Pass(levelKey, row.CurrentUpgradeLevel());
    Within(levelKey, level, 1, std::numeric_limits<int>::max());
    row.SetCurrentUpgradeLevel(level);
  }
  // A float has 24 significant bits, so large costs come back rounded: 16777217 is read as
  // 16777216.
  entries.Narrowed("StoreUpgradeUpgradeCost_" + name, row.upgradeCost);
}

/// A car that was stored without a level keeps all that it has.
bool IsPassedOver(Entries entries, const std::string& number) {
  // The test for reading has to come first: while writing, Pass would store the 0 as the car's
  // count. A missing entry also reads as 0, so a car that was never saved is passed over as well.
  return entries.Reading() && entries.Pass("storecount_" + number, 0) <= 0;
}

void CarKeys(Entries entries, store& car, const std::string& number) {
  if (IsPassedOver(entries, number)) {
    // The locomotive alone takes its picture afresh from those of the chosen cars.
    const Picture* held = car.StoreUI->BuyButtonNormalImage;
    if (car.storeName == "Zeradu Rodo" && held) TakeChosenPicture(*car.StoreUI, held->name);
    return;
  }
  const std::string& name = car.storeName;
  entries.Value("storecount_" + number, car.storeCount);
  entries.Bit("storeunlocked_" + number, car.storeUnlocked);
  entries.Bit("storetimeractive_" + number, car.StartTimer);
  entries.ValueOr(name + "_CarMod", car.CarHasModified, false);
  entries.WriteOnly("storecurrenttimer_" + number, car.currentTimer);
  entries.Value("storetimer_" + number, car.storeTimer);
  entries.Value("profitSliderPerc_" + name, car._profitSliderPerc);
  entries.Value("StoresProcessors_" + name, car.ProcessorStopped);
  PictureKey(entries, car);
  // The product name must be settled before the pool entry below, whose key and value both depend
  // on it. StockOf is called even while reading, as arguments are worked out before WriteOnly
  // decides to do nothing.
  if (entries.Has("ProductName_" + name)) entries.Good("ProductName_" + name, car.FinalProductName);
  entries.WriteOnly("Pool_" + ToLower(car.FinalProductName),
                    gamemanager::StockOf(car.FinalProductName));
  // A manager can be gained by a read but not lost: one already unlocked stays so when the entry
  // holds 0, where Bit would have cleared it.
  car.managerUnlocked |=
      entries.Pass<int>("storemanagerunlocked_" + number, car.managerUnlocked) == 1;
  entries.IfPresent("storemultiple_" + name, car.currentMultiplier);
  UpgradeRowKeys(entries, *car.StoreUpgrade, name);
  if (!entries.Reading()) return;
  // These run after all of the car's entries, including its upgrade row, so that they work from
  // loaded values.
  car.CalculateStoreProfit();
  car.CalculateOfflineCrafts();
  car.FetchOverLappedImage();
}

void ManagerKeys(Entries entries, store& car, const std::string& number) {
  // The same test as for the car, on the count that CarKeys writes, so a manager's entries are
  // read only if the car was saved with a count above 0.
  if (IsPassedOver(entries, number)) return;
  // The manager's keys extend the car's own key, as in "storecount_3_currentLevel" for the third
  // car.
  const std::string prefix = "storecount_" + number;
  entries.IfPresent(prefix + "_currentUpgradeMultiplier", car.CurrentUpgradeMultiplier);
  entries.IfPresent(prefix + "_currentLevel", car.CurrentManagerLevel);
  entries.IfPresent(prefix + "_energyConsumption", car.EnergyConsumption);
}

// Factories count from 0 and the other lists from 1. The start is part of the saved keys: the
// first factory has "Factorycount_0", the first car "storecount_1".
void Factories(Entries entries) { Each(entries, gamemanager::factoryList, 0, FactoryKeys); }
void Upgrades(Entries entries) { Each(entries, gamemanager::factoryUpgrades, 1, UpgradeKeys); }
void Cars(Entries entries) { Each(entries, gamemanager::storeList, 1, CarKeys); }
void Managers(Entries entries) { Each(entries, gamemanager::storeList, 1, ManagerKeys); }

}  // namespace

void SaveGameData::SaveFactories() { Entries::Write(Factories); }
void SaveGameData::SaveFactoryUpgrades() { Entries::Write(Upgrades); }
void SaveGameData::SaveStores() { Entries::Write(Cars); }
void SaveGameData::SaveManagers() { Entries::Write(Managers); }

// A load that fails returns false but is not undone: the objects ahead of the failing entry keep
// what they have read, and those after it are not touched.
bool LoadPlayerDataPrefs::LoadFactories(float) { return Entries::Read(Factories); }
bool LoadPlayerDataPrefs::LoadFactoryUpgrades() { return Entries::Read(Upgrades); }
bool LoadPlayerDataPrefs::LoadSavedStoreData(float) { return Entries::Read(Cars); }
bool LoadPlayerDataPrefs::LoadStoreManagers() { return Entries::Read(Managers); }

}  // namespace rv
