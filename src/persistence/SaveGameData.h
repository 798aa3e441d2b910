#pragma once

#include "core/Declarations.h"

namespace rv {

class SaveGameData {
 public:
  /// The one save operation; says whether the progress is now stored. It writes nothing until the
  /// start-up has completed, nor while gamemanager::dontSave is set. Saving an unchanged game again
  /// in the same frame costs no second write.
  static bool Save();

  // A second way of saving, which the game does not use: each writes one section of the live game
  // into the preferences, a key for each value. LoadPlayerDataPrefs reads them back.

  static void SaveFleetTrainTimedRewards();
  static void SaveTutorial();
  static void SaveFleetTrain();
  static void SaveFleetTrainRewardsChestCards(FleetTrain& train, RewardChest& chest);
  static void SaveInventory();
  static void SaveCharacterEquippedSlot();
  static void SaveDailyRewardAvailableList();
  static void SaveDailyRewardClaimList();
  static void SaveTimedRewards();
  static void SaveFleetManager();
  static void SaveOffices();
  static void SaveStations();
  static void SaveAcceptedContracts();
  static void SaveAvailableContracts();
  static void SaveCEOProgress();
  static void SaveFactories();
  static void SaveStores();
  static void SaveFactoryUpgrades();
  static void SaveManagers();
  /// The journey has no keys, and the upgrade rows go with the cars.
  static void SaveCalculations() {}
  static void SaveStoreUpgrades() {}
};

}  // namespace rv
