#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Declarations.h"
#include "platform/base/Color.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

/// The hub: the game's shared state, its registries and its events.
class gamemanager : public Component {
 public:
  // State, registries and events.

  // End of: State, registries and events.

  // Money and counters.

  // End of: Money and counters.

  // Number texts.

  // End of: Number texts.

  // Lifecycle and station stop.

  // End of: Lifecycle and station stop.

  // Car views.

  static void FetchCarImages();
  static void DisableCarSelectedBox();
  static void updateUpgradesHolder();
  static void ShowModifiedProperties();

  // Factories.

  // End of: Factories.

  // Goods and trade.

  // End of: Goods and trade.

  // Company value, shares, offices and stations.

  /// Computes the value only while a screen that shows it is open.
  static void CheckCompanyValue();
  /// Also stores the eight parts.
  static double CalculateCompanyValue();
  static double CalculateTrainValue();
  static double CalculateOfficeValue();
  static double CalculateFactoriesValue();
  static double CalculateSoloFactoryValue();
  static double CalculateStationValue();
  static double CalculateStaffValue();
  static double CalculateShareHoldersValue();
  static double CalculateTotalDistanceValue();

  /// Asks before ProcessShareholders.
  static void ConfirmShares();
  static void ProcessShareholders();
  /// Takes back the money, the cars and the offices; what energy bought stays.
  static void RestartGame();
  /// A restart that also forgets the shareholders and the preferences.
  static void ResetGame();
  static void ResetBoughtOffices();
  static void ClearUpgrades();

  /// Buys the office at `officeIndex`.
  static void BuyOffice();
  static void SelectNextOffice();
  static void SelectPreviousOffice();
  /// Buys the station of the train's city.
  static void BuyStation();
  /// An unknown name gives a blank record that belongs to no list.
  static rv::Station& GetStationToBuy(const std::string& station);
  static bool CheckIfCurrentStationIsBought(const std::string& StationName);

  // Contracts.

  struct QuantityLimit {
    float lower;
    float upper;
  };

  static void AddAvailableContract(Contracts* contract);
  /// A good that the company can make and that the contract does not ask for yet.
  static std::string SetRandomMaterialName(const Contracts& contract);
  /// A good that the company can make.
  static std::string GetRandomMaterialName();
  static QuantityLimit GetRandeomMaterialQuantityLimit();

  /// Chooses the badges of the contracts button.
  static void CalculateSinglanImageEnable();
  static int GetAcceptedContractsCount();
  /// No contract is accepted.
  static bool CheckEmptySlots();
  /// The number of accepted contracts; it refreshes the badges too.
  static int CheckNumberOfActiveSlots();
  /// Selects the last accepted contract if it can be delivered in the train's city.
  static void CheckPotentialContracts();
  static void UpdateContractsUI();

  static void SetRandomContractTimer();
  /// A new countdown and new offers.
  static void ResetContractTimer();
  /// A new countdown only.
  static void RestartContractTimer();
};

}  // namespace rv
