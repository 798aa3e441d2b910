#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

class ContractProductUI;
class UIContracts;

/// One of the goods that a contract asks for, on a line of its card.
class ContractProduct : public Component {
 public:
  /// What the crafting pool holds of the good.
  double Stock() const;
  bool InStock() const { return MaterialQuantity <= Stock(); }

  std::string MaterialName = "Dummy";
  double MaterialQuantity = 0;
  /// Null for a line that the card does not show.
  Ref<rv::ContractProductUI> ContractProductUI;

 private:
  void OnCreated() override;
};

/// What a contract pays, and the line of its card that says so.
class ContractReward : public Component {
 public:
  void UpdateRewardUI();

  double MoneyReward = 0;
  double EnergyReward = 0;
  /// Crosswise: the child "EnergyReward" shows the money and "MoneyReward" the energy. Null for a
  /// line that the card does not show.
  Ref<Label> MoneyRewardText;
  Ref<Label> EnergyRewardText;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

/// A delivery of up to three goods to one city. It lives on its card, and is offered, accepted,
/// or waiting to be replaced by a refresh.
class Contracts : public Component {
 public:
  enum class ContractType { AvailableContract, AcceptedContract };
  using Products = std::vector<Ref<ContractProduct>>;

  static constexpr int kMostAccepted = 3;
  static constexpr int kMostProducts = 3;
  static constexpr const char* kCardTemplate = "Prefabs/Contracts/AvailableContractPrefab";
  static constexpr const char* kProductTemplate = "Prefabs/Contracts/ContractProductPrefab";
  static constexpr const char* kRewardTemplate = "Prefabs/Contracts/ContractRewardPrefab";
  static constexpr const char* kStarTemplate = "Prefabs/StarImage";

  const Products& ProductList() const { return productList_; }
  void SetProductList(Products products);
  bool IsOffered() const { return !ContractAccepted && !IsCancelledOrAborted; }
  /// The crafting pool covers every product line.
  bool GoodsInStock() const;

  // The card's buttons. Each selects the contract first.

  void StartContract();
  void CancelContract();
  void FinishContract();
  void OnContractClicked();
  void UpdateContractUI();

  // The random draws that make a contract.

  /// Also puts the stars on the card.
  int CalculateTierLevel();
  void InstantiateTierLevelStars(int tier);
  static std::string SelectContractDestination();
  float ContractDestinationBonus(const std::string& city);
  const Picture* PickAvatar();
  std::string PickStory();
  void CreateContractProduct();
  static double SetRandomMaterialQuantity();
  /// The last of `ProductCount` lines brings the reward line with it.
  void AddIngredientProduct(ContractProduct& product);
  void SetContractReward();
  double CalculateMoneyReward();
  void CalculateIndividualMultiplier(const std::string& good);
  double GetMaterialQuantity(const std::string& good) const;
  double CalculateEnergyReward() const;
  void AddReward(ContractReward& reward);

  // Rebuilding a saved contract.

  void LoadNewContractReward(double money, double energy);
  void LoadNewContractProduct(const std::string& good, double quantity);
  /// The client's picture by its name; an unknown name keeps the present one.
  void LoadAvatar(const std::string& name);
  /// These destroy the lines and empty their list.
  void ClearProducts();
  void ClearRewards();

  /// 1 to 4 while offered, five times that once accepted, and 0 when finished.
  int ContractID = 0;
  std::string ContractDetails;
  std::vector<Ref<ContractReward>> RewardList;
  std::vector<Ref<Object>> tierLevelGameObjects;
  std::string DestinationStation;
  bool ContractAccepted = false;
  ContractType CurrentContractType = ContractType::AvailableContract;
  /// 1 to 4.
  int TierLevel = 0;
  /// Quantity times unit price, for each good in the order of the lines.
  std::vector<std::pair<std::string, double>> BaseMoneyReward;
  int ProductCount = 0;
  double productCountMultiplier = 0;
  std::map<std::string, float> productAmountMultiplier;
  double contractTierMultiplier = 0;
  const Picture* contractAvatar = nullptr;
  /// The client's letter.
  std::string contractStory;
  float distanceBonus = 0;
  Ref<UIContracts> ContractUI;
  /// Set by declining, aborting and finishing alike.
  bool IsCancelledOrAborted = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void AppendProduct(ContractProduct& product);

  Products productList_;
};

}  // namespace rv
