// The random draws that make an offer, and what it pays.

#include <cmath>

#include "core/Factory.h"
#include "core/LoadGameData.h"
#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "journey/UIContracts.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// The least quantity of a good, by the number of offices bought; the last holds from there on.
constexpr float kLeastQuantities[] = {5, 50, 100, 500, 10'000, 25'000, 50'000, 100'000, 500'000};

// The list must not be empty: the index is drawn from 0 up to, but not including, its size.
template <class List>
auto AnyOf(const List& list) {
  return list[Random::Int(0, static_cast<int>(std::size(list)))];
}

/// All goods but those of locked factories.
std::vector<std::string> GoodsWithinReach() {
  std::vector<std::string> goods;
  for (const auto& [good, price] : gamemanager::CraftItemCostsList) goods.push_back(good);
  for (const Ref<Factory>& factory : gamemanager::factoryList) {
    if (!factory->factoryUnlocked) std::erase(goods, ToLower(factory->FinalProductName));
  }
  return goods;
}

Contracts& NewCard() { return *Object::Instantiate(Contracts::kCardTemplate)->Get<Contracts>(); }

void DrawDestination(Contracts& contract) {
  contract.DestinationStation = Contracts::SelectContractDestination();
  contract.ContractDestinationBonus(contract.DestinationStation);
}

// The tier and the destination come before the goods, because adding the last good works out the
// reward from TierLevel and distanceBonus. The identifier is drawn while the card is unlisted, so
// that its own value does not count as taken.
void AddOffer() {
  Contracts& contract = NewCard();
  contract.ContractID = LoadGameData::AssignRandomContractID();
  contract.TierLevel = contract.CalculateTierLevel();
  DrawDestination(contract);
  contract.ContractDetails = "Details";
  contract.PickAvatar();
  contract.PickStory();
  LoadGameData::LoadContractProducts(contract);
  contract.UpdateContractUI();
  gamemanager::AddAvailableContract(&contract);
}

}  // namespace

void LoadGameData::RefreshAvailableContracts(int count) {
  for (int i = 0; i < count; ++i) AddOffer();
  UIManager::instance->LoadContractsUI();
}

// Only the details are taken from the element's text; the others merely call for a fresh draw, so
// a restored offer need not match the saved one. Products works out the reward with the tier and
// destination drawn by then, and a further Products element is passed over once the card has
// goods.
void LoadGameData::LoadAvailableContractNode(const XmlElement& element) {
  Contracts& contract = NewCard();
  contract.Owner().name = std::to_string(gamemanager::AvailableContractsList.size());
  for (const XmlElement& child : element.children) {
    if (child.name == "ContractID") contract.ContractID = AssignRandomContractID();
    if (child.name == "Tierlevel") contract.TierLevel = contract.CalculateTierLevel();
    if (child.name == "DestinationStation") DrawDestination(contract);
    if (child.name == "Details") contract.ContractDetails = child.text;
    if (child.name == "Products" && contract.ProductList().empty()) LoadContractProducts(contract);
    if (child.name == "ContractAvatar") contract.PickAvatar();
    if (child.name == "ContractStory") contract.PickStory();
  }
  gamemanager::AddAvailableContract(&contract);
}

// With offers 1 and 3 listed, the draw is between 2 and 4. An accepted contract that is still
// listed blocks nothing, since its identifier has been multiplied by 5 and is no longer one of
// these four.
int LoadGameData::AssignRandomContractID() {
  constexpr int kIdentifiers[] = {1, 2, 3, 4};
  std::vector<int> free(std::begin(kIdentifiers), std::end(kIdentifiers));
  for (const Ref<Contracts>& contract : gamemanager::AvailableContractsList) {
    std::erase(free, contract->ContractID);
  }
  // Offers are told apart by their cards, so a fifth one may share an identifier.
  return free.empty() ? AnyOf(kIdentifiers) : AnyOf(free);
}

void LoadGameData::LoadContractProducts(Contracts& contract) {
  // Set before the first good is added, because AddIngredientProduct compares the list with it to
  // tell when the contract is complete.
  contract.ProductCount = Random::Int(1, Contracts::kMostProducts + 1);
  for (int i = 0; i < contract.ProductCount; ++i) contract.CreateContractProduct();
}

void gamemanager::AddAvailableContract(Contracts* contract) {
  AvailableContractsList.emplace_back(contract);
}

// Leaves out what the contract already asks for. When nothing is left to choose, the first good in
// the price list stands in, even if that repeats one.
std::string gamemanager::SetRandomMaterialName(const Contracts& contract) {
  std::vector<std::string> goods = GoodsWithinReach();
  for (const auto& line : contract.ProductList()) std::erase(goods, line->MaterialName);
  return goods.empty() ? CraftItemCostsList.begin()->first : AnyOf(goods);
}

std::string gamemanager::GetRandomMaterialName() {
  const std::vector<std::string> goods = GoodsWithinReach();
  return goods.empty() ? CraftItemCostsList.begin()->first : AnyOf(goods);
}

// With 2 offices the least is 100 and the most is looked up under office_2. The count is clamped
// to the office list, and for the least also to the table's nine entries.
gamemanager::QuantityLimit gamemanager::GetRandeomMaterialQuantityLimit() {
  const int offices = std::clamp<int>(BoughtOfficesCount, 0, std::ssize(officeCostList));
  return {kLeastQuantities[std::min<int>(offices, std::ssize(kLeastQuantities) - 1)],
          randeomMaterialQuantityLimit.at(Format("office_{}", offices))};
}

int Contracts::CalculateTierLevel() {
  const float draw = Random::Float(0.01f, 1);
  // The tier starts at 1 and gains 1 for each threshold passed: 0.4 gives 1, 0.85 gives 3 and 0.97
  // gives 4.
  const int tier = 1 + (draw > 0.5f) + (draw > 0.8f) + (draw > 0.95f);
  InstantiateTierLevelStars(tier);
  return tier;
}

void Contracts::InstantiateTierLevelStars(int tier) {
  for (const Ref<Object>& star : tierLevelGameObjects) star->Destroy();
  tierLevelGameObjects.clear();
  for (int i = 0; i < tier; ++i) {
    const Ref<Object> star = tierLevelGameObjects.emplace_back(Object::Instantiate(kStarTemplate));
    star->SetParent(ContractUI->TierStarsPanel);
    star->name = std::to_string(tier);
  }
}

std::string Contracts::SelectContractDestination() {
  // Neither the nearest city nor one of the four farthest.
  const std::vector<std::string>& cities = gamemanager::Calculations->StationNames;
  // With thirteen cities the draw covers positions 1 to 8. It takes at least six cities for the
  // range to hold a position.
  return cities.at(Random::Int(1, static_cast<int>(cities.size()) - 4));
}

// The bonus is the cube of the position: 2 gives 8 and 5 gives 125. The nearest city, at position
// 0, would reduce the whole money reward to 0.
float Contracts::ContractDestinationBonus(const std::string& city) {
  const std::vector<std::string>& cities = gamemanager::Calculations->StationNames;
  const auto place = static_cast<float>(std::ranges::find(cities, city) - cities.begin());
  return distanceBonus = place * place * place;
}

// With no client pictures the contract goes without one; the folder is listed as missing.
const Picture* Contracts::PickAvatar() {
  const std::vector<const Picture*>& avatars = ContractUI->contractAvatars;
  return contractAvatar = avatars.empty() ? nullptr : AnyOf(avatars);
}

std::string Contracts::PickStory() { return contractStory = AnyOf(UIContracts::contractStory); }

void Contracts::CreateContractProduct() {
  ContractProduct& product = *Object::Instantiate(kProductTemplate)->Get<ContractProduct>();
  product.MaterialName = gamemanager::SetRandomMaterialName(*this);
  product.MaterialQuantity = SetRandomMaterialQuantity();
  AddIngredientProduct(product);
}

double Contracts::SetRandomMaterialQuantity() {
  const auto [lower, upper] = gamemanager::GetRandeomMaterialQuantityLimit();
  const double drawn = gamemanager::CalculateShareHolderBonus(Random::Float(lower, upper));
  // No client asks for nothing.
  return std::max(1.0, std::nearbyint(drawn));
}

// The product is listed first, since the reward looks its quantity up in the list. BaseMoneyReward
// takes quantity times unit price, so 100 units at 3 add 300. The reward is worked out only when
// the list reaches ProductCount.
void Contracts::AddIngredientProduct(ContractProduct& product) {
  AppendProduct(product);
  const std::string good = ToLower(product.MaterialName);
  BaseMoneyReward.emplace_back(good, product.MaterialQuantity * gamemanager::UnitPriceOf(good));
  if (std::ssize(productList_) == ProductCount) SetContractReward();
  product.ContractProductUI->UpdateProductsUI();
}

void Contracts::SetContractReward() {
  LoadNewContractReward(CalculateMoneyReward(), CalculateEnergyReward());
}

// For tier 2 with two goods the factors are 4 and 25. A good worth 300, with an amount factor of 3
// and a distance bonus of 8, adds 4 * 25 * 900 * 8 = 720,000 before the fleet's bonus.
double Contracts::CalculateMoneyReward() {
  productCountMultiplier = 15 + 5 * ProductCount;
  contractTierMultiplier = 2 * TierLevel;
  double sum = 0;
  for (const auto& [good, base] : BaseMoneyReward) {
    CalculateIndividualMultiplier(good);
    const double worth = productCountMultiplier * (base * productAmountMultiplier[good]);
    sum += contractTierMultiplier * worth * distanceBonus;
  }
  return sum * FleetManager::fleetRewardCardBonusNameList.at("Contract Rewards Bonus");
}

void Contracts::CalculateIndividualMultiplier(const std::string& good) {
  const double most =
      gamemanager::CalculateShareHolderBonus(gamemanager::GetRandeomMaterialQuantityLimit().upper);
  // Rounding may lift a quantity just past the most a client asks for; the factor stays 1 to 5.
  const double share = most > 0 ? std::min(1.0, GetMaterialQuantity(good) / most) : 0;
  // Half of the most gives 1 + 0.5 * 4 = 3; a limit of 0 leaves the factor at 1.
  productAmountMultiplier[good] = static_cast<float>(1 + share * 4);
}

double Contracts::GetMaterialQuantity(const std::string& good) const {
  double quantity = 0;
  for (const auto& line : productList_) {
    if (line->MaterialName == good) quantity = line->MaterialQuantity;
  }
  return quantity;
}

// Tier 3 with two goods pays 6.
double Contracts::CalculateEnergyReward() const {
  return TierLevel * static_cast<double>(productList_.size());
}

}  // namespace rv
