// The game data's factories, and the station sellers who buy the goods.

#include "core/Factory.h"
#include "core/FactoryUpgrade.h"
#include "core/LoadGameData.h"
#include "core/ProductSeller.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/utils.h"
#include "platform/base/Strings.h"

namespace rv {
namespace {

using namespace utils;

void SetFactoryObj(Factory& factory, const XmlElement& element) {
  // The child's own text is not used: the icon takes the factory name read so far, so "name" has
  // to be handled before "FactoryIcon".
  const auto nameIcon = [&factory](const XmlElement&) { factory.FactoryIcon = factory.storeName; };
  ReadChildren(element, {{"name", Into(factory.storeName)},
                         {"FactoryIcon", nameIcon},
                         {"BaseFactoryProfit", Into(factory.baseStoreProfit)},
                         {"BaseFactoyCost", WidenedInto(factory.baseStoreCost)},
                         {"CraftItemCost", WidenedInto(factory.CraftItemCost)},
                         {"FactoryTimer", Into(factory.baseTimer)},
                         {"FactoryMultiplier", Into(factory.storeMultiplier)},
                         {"FactoryTimerDivision", Into(factory.storeTimerDivision)},
                         {"FactoryCount", Into(factory.factoryCount)},
                         {"FactoryUnlocked", Into(factory.factoryUnlocked)},
                         {"id", Into(factory.factoryID)},
                         {"SellingMultiplier", Into(factory.SellingMultiplier)},
                         {"ProductOneMinReq", Into(factory.ProductOneMinReq)},
                         {"ProductTwoMinReq", Into(factory.ProductTwoMinReq)}});
  // The working timer starts as a copy of the base one, so it is set after the children are read.
  factory.factoryTimer = factory.baseTimer;
}

// Compares the name only with factories already listed, since LoadFactoryNodes adds this one at
// the end; added earlier, it would be its own namesake. Names must differ as a whole, and one may
// contain another, unlike those of cars.
void CheckFactory(const Factory& factory, const XmlElement& element) {
  const auto namesake = [&](Ref<Factory> other) { return other->storeName == factory.storeName; };
  Require(!factory.storeName.empty() && std::ranges::none_of(gamemanager::factoryList, namesake),
          element, "name", "must differ from that of every other factory");
  Require(factory.baseTimer > 0, element, "FactoryTimer", "must be above 0");
  Require(factory.baseStoreCost > 0, element, "BaseFactoyCost", "must be above 0");
  Require(factory.factoryCount >= 0, element, "FactoryCount", "cannot be below 0");
  Require(factory.storeMultiplier > 1, element, "FactoryMultiplier", "must be above 1");
  Require(factory.storeTimerDivision >= 1, element, "FactoryTimerDivision", "must be 1 or more");
}

/// `which` is "One" or "Two".
void CheckInput(const XmlElement& products, const std::string& which, int amount, int minimum) {
  // The tag names are put together from `which`: "One" leads to RawProductOne, ProductOneMin and
  // ProductOneStartingAmount, so an error names the exact child at fault.
  RequireGood(products, "RawProduct" + which);
  Require(minimum > 0, products, "Product" + which + "Min", "must be above 0");
  // Both ends are allowed: with a minimum of 10, a start of 0 or 10 passes and 11 is refused. The
  // minimum was checked first, so the range is never empty.
  Require(amount >= 0 && amount <= minimum, products, "Product" + which + "StartingAmount",
          "must lie between 0 and that input's minimum");
}

// The starting amounts are read as whole numbers and then kept as floats in the factory, while the
// checks use the whole numbers. The checks come after the fields are written; that does no harm,
// as a failure ends the load before the factory is listed.
void SaveProductList(Factory& factory, const XmlElement& products) {
  int amountOne = 0;
  int amountTwo = 0;
  ReadChildren(products, {{"FinalProduct", Into(factory.FinalProductName)},
                          {"RawProductOne", Into(factory.RawProductOne)},
                          {"RawProductTwo", Into(factory.RawProductTwo)},
                          {"ProductOneStoreID", Into(factory.ProductOneStoreID)},
                          {"ProductTwoStoreID", Into(factory.ProductTwoStoreID)},
                          {"ProductOneMin", Into(factory.ProductOneMin)},
                          {"ProductTwoMin", Into(factory.ProductTwoMin)},
                          {"FinalProductBaseQuantity", Into(factory.FinalProductBaseQuantity)},
                          {"ProductOneStartingAmount", Into(amountOne)},
                          {"ProductTwoStartingAmount", Into(amountTwo)}});
  factory.ProductOneAmount = static_cast<float>(amountOne);
  factory.ProductTwoAmount = static_cast<float>(amountTwo);
  RequireGood(products, "FinalProduct");
  CheckInput(products, "One", amountOne, factory.ProductOneMin);
  CheckInput(products, "Two", amountTwo, factory.ProductTwoMin);
}

// Reads into locals because the upgrade is created in one call from all its figures. A figure
// whose child is not read stays at 1, and the name stays empty.
void CreateFactoyUpgrade(Factory& factory, const XmlElement& element) {
  float cost = 1;
  float multiplier = 1;
  float factoryCost = 1;
  float fillerCost = 1;
  std::string name;
  ReadChildren(element, {{"UpgradeCost", Into(cost)},
                         {"UpgradeMultiplier", Into(multiplier)},
                         {"UpgradeName", Into(name)},
                         {"UpgradeFactoryCost", Into(factoryCost)},
                         {"UpgradeFillerCost", Into(fillerCost)}});
  FactoryUpgrade::CreateFactoryUpgrade(cost, multiplier, factory, name, factoryCost, fillerCost);
}

// Surrounding blanks are ignored, but the case must match. Any other text throws, so a misspelt
// type cannot pass as one of the two.
ProductSeller::ProductType ReadProductType(const XmlElement& element) {
  if (Trim(element.text) == "FactoryProduct") return ProductSeller::ProductType::FactoryProduct;
  if (Trim(element.text) == "StoreProduct") return ProductSeller::ProductType::StoreProduct;
  throw GameDataError(element, "is neither FactoryProduct nor StoreProduct");
}

// The type picks the list to search: a car with id 3 does not serve a seller of factory products
// with source 3. Cars and factories must all be loaded by then, which BuildObjects sees to by
// loading sellers after both.
bool HasSource(const ProductSeller& seller) {
  // Ids are compared as floats, which are exact for whole numbers up to 16,777,216; the next id,
  // 16,777,217, would round to that same value.
  const auto isSource = [&seller](int id) { return static_cast<float>(id) == seller.PSourceID; };
  if (seller.P_type == ProductSeller::ProductType::StoreProduct) {
    return std::ranges::any_of(gamemanager::storeList, isSource, &store::Storeid);
  }
  return std::ranges::any_of(gamemanager::factoryList, isSource, &Factory::factoryID);
}

void SetSellerObj(ProductSeller& seller, const XmlElement& element) {
  // Runs while the children are read, so a bad type throws from inside ReadChildren, before the
  // source id is looked up.
  const auto readType = [&seller](const XmlElement& child) {
    seller.P_type = ReadProductType(child);
  };
  ReadChildren(element, {{"ProductName", Into(seller.ProductName)},
                         {"ProductType", readType},
                         {"ProductSourceID", Into(seller.PSourceID)}});
}

}  // namespace

// A factory needs at least one upgrade. Each child of "Upgrades" is taken as one, whatever its
// tag, and upgradeCount keeps running across factories instead of starting again.
void LoadGameData::CreateFactoryUpgrades(Factory& factory, const XmlElement& element) {
  const XmlElement& upgrades = RequireChild(element, "Upgrades");
  Require(!upgrades.children.empty(), element, "Upgrades", "is empty");
  for (const XmlElement& upgrade : upgrades.children) {
    CreateFactoyUpgrade(factory, upgrade);
    ++upgradeCount;
  }
}

// Checks and fills the factory before AddFactory, so sellers and later name checks meet only
// complete factories. The object's name is built from storeName and so waits until that has been
// read and checked.
void LoadGameData::LoadFactoryNodes(const XmlElement& element) {
  Factory& factory = *Instantiate("Prefabs/FactoryIconPrefab", element).Get<Factory>();
  SetFactoryObj(factory, element);
  CheckFactory(factory, element);
  SaveProductList(factory, RequireChild(element, "Products"));
  CreateFactoryUpgrades(factory, element);
  factory.Owner().name = "Factory_" + factory.storeName;
  factory.Owner().SetParent(factoryIconPanel);
  gamemanager::AddFactory(&factory);
}

void LoadGameData::LoadSellerNodes(const XmlElement& element) {
  auto& seller = InstantiateNamed<ProductSeller>(element, "SellerPrefab", "Prefabs/ProductSeller/");
  SetSellerObj(seller, element);
  RequireGood(element, "ProductName");
  // Must follow SetSellerObj, as HasSource judges by the type and source id read there.
  Require(HasSource(seller), element, "ProductSourceID", "is not the id of a source of that type");
  seller.Owner().name = "Seller_" + seller.ProductName;
  seller.Owner().SetParent(SellerPanel);
  gamemanager::AddSeller(&seller);
}

}  // namespace rv
