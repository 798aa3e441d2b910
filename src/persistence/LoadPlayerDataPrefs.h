#pragma once

#include <string>

#include "core/Declarations.h"

namespace rv {

class LoadPlayerDataPrefs {
 public:
  /// Restores every section of the loaded snapshot but the journey, or sets up a new game.
  static void LoadSavedGame();
  /// Seconds since the loaded snapshot was taken. 0 without one, and when the clock was set back.
  static float GetIdleTime();
  /// Seconds since the instant in a text of DateTime::ToBinary; 0 for any other text.
  static float GetFocusIdleTime(const std::string& time);
  static bool IsGameSaved();

  // The readers of SaveGameData's sections in the preferences; the game does not use them. One that
  // meets an entry it cannot use logs it and returns false, and what it applied before stays.

  static bool LoadTutorial();
  static bool LoadFleetTrainTimedRewards();
  static bool LoadFleetTrain();
  static bool LoadFleetChests(FleetTrain& train);
  static bool LoadChestCards(FleetTrain& train, RewardChest& chest);
  static bool LoadInventory();
  static bool LoadCharacterEquippedSlots();
  static bool LoadFleetManager();
  static bool LoadDailyRewardsAvailableList();
  static bool LoadDailyRewardsClaimedList();
  static bool LoadTimedRewards();
  static bool LoadAcceptedContracts();
  static bool LoadOffices();
  static bool LoadStations();
  static bool LoadAvailableContracts();
  static bool LoadFactories(float IdleTime);
  static bool LoadFactoryUpgrades();
  static bool LoadSavedStoreData(float IdleTime);
  static bool LoadStoreManagers();
  /// The upgrade rows come with the cars.
  static bool LoadStoreUpgrades() { return true; }
};

}  // namespace rv
