// The hub's stock of goods, and their sale at a station.

#include "core/ProductSeller.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/base/Random.h"
#include "platform/widgets/Controls.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// Draws up to `highestRoll`, out of 99, give the multiplier.
struct Odds {
  int highestRoll;
  float bought;
  float notBought;
};

// Rows must stay in ascending order, because the first one that reaches the roll wins. A roll of
// 65 passes 20 and 60 and stops at 70, giving 1.5 at a bought station and 1.25 at another.
constexpr Odds kMarketOdds[] = {{20, 1.25f, 1},   {60, 1.25f, 1.25f}, {70, 1.5f, 1.25f},
                                {85, 1.5f, 1.5f}, {90, 2, 1.5f},      {99, 2, 2}};

void ChangeStock(const std::string& good, double change) {
  const auto entry = gamemanager::craftingPool.find(ToLower(good));
  if (entry != gamemanager::craftingPool.end()) {
    // Stock never falls below zero: taking 8 from 5 leaves 0. Goods missing from the pool are left
    // out, not added.
    entry->second = std::max(0.0, entry->second + change);
  }
}

}  // namespace

void gamemanager::AddPoolCrafts(const std::string& Key, double value) {
  ChangeStock(Key, value);
  uiManagerObj->ShowPoolProducts();
  OnUpdateCrafts.Raise();
}

// Changes the figure without redrawing the pool or raising an event, unlike AddPoolCrafts, so the
// caller sees to both.
void gamemanager::TakeFromStock(const std::string& good, double amount) {
  ChangeStock(good, -amount);
}

// A good that the pool does not hold counts as none in stock, so callers need no check of their
// own.
double gamemanager::StockOf(const std::string& good) {
  return craftingPool.ValueOr(ToLower(good), 0);
}

double gamemanager::UnitPriceOf(const std::string& good) {
  return CraftItemCostsList.ValueOr(ToLower(good), 0);
}

double gamemanager::TradeBonus() {
  // The entry must exist, for at() throws when it is missing.
  return FleetManager::fleetRewardCardBonusNameList.at("Trade Profit Bonus");
}

void gamemanager::SetProductSeller(ProductSeller& seller) {
  uiManagerObj->ProductSellerPercentageSelector->SetValue(0);
  // The former seller has to give up the slider while it is still the selected one, since this
  // call works on SelectedProductSeller. Only then is the choice moved and the slider handed on,
  // so that one slider serves every tile in turn.
  DeselectAllProductSeller();
  SelectedProductSeller = &seller;
  seller.PercentageSelector = uiManagerObj->ProductSellerPercentageSelector;
  Log::Info("Selected Seller is {}", seller.ProductName);
}

void gamemanager::DeselectAllProductSeller() {
  if (!SelectedProductSeller) return;
  SelectedProductSeller->ResetUI();
  // Only the slider is taken away; SelectedProductSeller keeps pointing at the tile.
  SelectedProductSeller->PercentageSelector = nullptr;
}

void gamemanager::ProductSeller_OnUpdateSellInfo() {
  Log::Debug("Updating the Selling Info");
  // With no seller chosen the value stays 0, and so does the profit shown.
  double value = 0;
  if (const ProductSeller* seller = SelectedProductSeller) {
    const auto* car = dynamic_cast<const store*>(seller->SourceObject.Get());
    value = seller->finalPrice * (car ? car->SellingMultiplier : 1);
  }
  FinalEarning = TradeBonus() * (value * StationSellerMultiplier);
}

std::string gamemanager::GetSellingProfit() { return FormatNumber(FinalEarning); }

void gamemanager::SellItems() {
  const ProductSeller* seller = SelectedProductSeller;
  if (!seller) return;
  FinalEarning = 0;
  // The stock is read before any is taken, as the payment below is worked out from the full
  // amount.
  const double stock = StockOf(seller->ProductName);
  const float share = seller->PercentageSelected / 100;
  // Rounding the whole stock would leave a crumb of it.
  TakeFromStock(seller->ProductName, share < 1 ? RoundToSingle(stock * share) : stock);
  // Worked out before OnSellItems, whose handlers change the tiles. With 40 in stock at 3 each, a
  // share of 0.25 and a multiplier of 1.5, this is 45; the trade bonus is added on payment.
  const double amount = stock * seller->UnitPrice() * share * StationSellerMultiplier;
  if (seller->P_type == ProductSeller::ProductType::FactoryProduct) {
    Log::Info("Crafting pool is now: {}", StockOf(seller->ProductName));
  }
  OnSellItems.Raise();
  CustomLoad(amount * TradeBonus());
  uiManagerObj->ShowPoolProducts();
}

void gamemanager::CalculateStationSellerMultiplier() {
  const bool bought = GetStationToBuy(Calculations->CurrentStation).StationBought;
  // Drawn once and stored, so that the tiles, the preview and the sale reckon with the same
  // figure.
  StationSellerMultiplier = GetRandomMultiplier(bought);
  Log::Info("Station Seller Multiplier becomes : {}", StationSellerMultiplier);
}

float gamemanager::GetRandomMultiplier(bool stationBought) {
  const int roll = Random::Int(1, 100);
  for (const Odds& odds : kMarketOdds) {
    if (roll <= odds.highestRoll) return stationBought ? odds.bought : odds.notBought;
  }
  return 1;
}

std::string gamemanager::GetStationSellerMultiplierStatus() {
  const float multiplier = StationSellerMultiplier;
  // Comparing floats exactly works here because 1, 1.25 and 1.5 have exact binary forms and come
  // straight from the odds. Any other value, such as 2, reads as Very Good.
  const char* word = multiplier == 1       ? "Low"
                     : multiplier == 1.25f ? "Normal"
                     : multiplier == 1.5f  ? "Good"
                                           : "Very Good";
  Log::Info(" Station seller status is :{} : {}", multiplier, word);
  return word;
}

}  // namespace rv
