#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"
#include "platform/storage/Xml.h"

namespace rv {

/// Runs the game scene's start-up: reads the save, builds every game object from the game-data
/// document, and has the save applied to them.
class LoadGameData : public Component {
 public:
  /// Raised once, when every game object has been built. Never raised with broken game data.
  static inline auto& OnLoadDataComplete = PerScene<Event>();

  void LoadGameDataFromXML();
  void LoadCurrencyData();
  void LoadGameManagerData(const XmlElement& document);
  void LoadStores(const XmlElement& document);
  void LoadFactories(const XmlElement& document);
  void LoadCharacters(const XmlElement& document);
  void LoadAvailableContracts(const XmlElement& document);
  void LoadCars(const XmlElement& document);
  void LoadSellers(const XmlElement& document);
  void LoadFleetTrains(const XmlElement& document);
  void LoadOffices();
  void LoadStations();
  void LoadDailyRewards();
  void LoadTimedRewards();

  // Each turns one element into one game object.
  void LoadStoreNodes(const XmlElement& element);
  void LoadFactoryNodes(const XmlElement& element);
  void LoadCharacterNodes(const XmlElement& element);
  void LoadCarNodes(const XmlElement& element);
  void LoadSellerNodes(const XmlElement& element);
  void LoadFleetNodes(const XmlElement& element);

  /// The game-data document's text.
  std::string gameData;
  /// The list of car panels, inside a sideways scroll view.
  Ref<Object> storePanel;
  Ref<Object> factoryIconPanel;
  /// Found at the start by its name, "StoreUpgradesListPanel".
  Ref<Object> storesUpgradePanel;
  Ref<Object> SellerPanel;
  Ref<Object> CarSelectorPanel;
  /// The number of factory upgrades built.
  int upgradeCount = 0;

  /// Shown in place of the game when the game data is broken.
  Ref<Object> problemPanel;
  Ref<Label> problemText;

  // Contracts.

  /// Only the details are read; the other children say what is drawn at random.
  void LoadAvailableContractNode(const XmlElement& element);
  /// Appends that many new offers, and places their cards.
  void RefreshAvailableContracts(int count);
  void GenerateContract() { RefreshAvailableContracts(1); }
  /// One of 1 to 4 that no listed contract holds.
  static int AssignRandomContractID();
  static void LoadContractProducts(Contracts& contract);

 protected:
  void OnStarted() override;

 private:
  void BuildObjects(const XmlElement& document);
  void CreateFactoryUpgrades(Factory& factory, const XmlElement& element);
  void ReportProblem(const std::string& problem);
};

}  // namespace rv
