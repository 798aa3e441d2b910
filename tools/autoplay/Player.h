#pragma once

#include "autoplay/Diary.h"
#include "autoplay/Hand.h"
#include "core/Declarations.h"

namespace rv {

class RewardItem;

/// What the player has in mind for one sitting.
struct Plan {
  /// The time away that follows it.
  double hoursAway = 0;
  bool maySellShares = false;
  /// Leave with the throttle open.
  bool hurry = false;
};

/// A sensible player, for one launch of the game. It reads the game's state to decide, and changes
/// it only by hand.
class Player {
 public:
  Player(Engine& engine, Diary& diary) : engine_(engine), hand_(engine), diary_(diary) {}

  /// From the launch until the train is on a trip that fills the time away.
  void Sit(const Plan& plan);

 private:
  // Sitting.cpp
  void DoTutorial();
  void TakeTutorialStep();
  void TendStation();
  void Depart(int route);
  void Ride(double seconds);
  void Collect();
  void OpenThrottle();
  void TakeGifts();
  void Open(const std::string& button);
  void Buy(const std::string& target);
  bool TryBuy(const std::string& target);

  // Train.cpp
  void GrowTrain();
  void BuyCar(store& car);
  void BuyLevels();
  void BuyUpgrades();
  void BuyOffices();
  void PromoteManagers();
  void BuyStation();
  void SellShares();
  void SetBuyMultiplier(int levels);

  // Goods.cpp
  void KeepGoods();
  void SellGoods();
  void TendFactories();
  void TendFactory(Factory& factory);
  int TakeContract(int route);
  void DeliverContracts();

  // Staff.cpp
  void TendFleet(double hoursAway);
  void BuyFleetTrain(FleetTrain& train);
  void SendOff(FleetTrain& train, double hoursAway);
  void OpenChests(FleetTrain& train);
  void SortEquipment();
  void Equip(const RewardItem& item, int character);
  void TendCeo();
  /// The energy in the bank beyond what is being saved for tickets and the next fleet train.
  static double SpareEnergy();

  Engine& engine_;
  Hand hand_;
  Diary& diary_;
};

}  // namespace rv
