// Making, refining and selling goods.

#include "autoplay/Player.h"
#include "core/Factory.h"
#include "core/FactoryUpgrade.h"
#include "core/ProductSeller.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "journey/UIContracts.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Controls.h"

namespace rv {
namespace {

// Percentages.
constexpr float kProfitKeptAsGoods = 50;
constexpr float kStockSold = 80;

/// Too small a share of the balance to think about, whether it is spent or earned.
bool Trifling(double money) { return money < gamemanager::currentBalance / 100; }

// Price and both raw goods must be there at the same time, as unlocking asks for all three.
bool CanUnlock(const Factory& factory) {
  return !factory.factoryUnlocked && gamemanager::CanBuy(factory.FactoryUpgrades->buyCost) &&
         gamemanager::StockOf(factory.RawProductOne) >= factory.ProductOneMinReq &&
         gamemanager::StockOf(factory.RawProductTwo) >= factory.ProductTwoMinReq;
}

/// A locked factory asks for more of the good than there is.
bool IsAwaited(const std::string& good) {
  // A factory whose price is still out of reach does not count, so goods are not held back for it.
  // If one that can be paid for asks for 500 and 300 are in stock, the good is awaited; at 500 it
  // no longer is.
  const double stock = gamemanager::StockOf(good);
  return std::ranges::any_of(gamemanager::factoryList, [&](const Ref<Factory>& factory) {
    return !factory->factoryUnlocked && gamemanager::CanBuy(factory->FactoryUpgrades->buyCost) &&
           ((factory->RawProductOne == good && stock < factory->ProductOneMinReq) ||
            (factory->RawProductTwo == good && stock < factory->ProductTwoMinReq));
  });
}

// An awaited product outweighs awaited raw goods: the factory then runs even if it uses up what
// another one waits for. Otherwise it rests while either of its raw goods is awaited.
bool ShouldRun(const Factory& factory) {
  return IsAwaited(factory.FinalProductName) ||
         !(IsAwaited(factory.RawProductOne) || IsAwaited(factory.RawProductTwo));
}

/// A batch twice as large would still take only a small part of the stocks.
bool WantsLargerBatch(const Factory& factory) {
  // Both stocks must pass the mark: with batches of 50, more than 5,000 of each good.
  constexpr double kBatchesInStock = 100;
  return Trifling(factory.FactoryUpgrades->upgradeFactoryCost) &&
         gamemanager::StockOf(factory.RawProductOne) >
             kBatchesInStock * factory.BatchOfProductOne() &&
         gamemanager::StockOf(factory.RawProductTwo) >
             kBatchesInStock * factory.BatchOfProductTwo();
}

// Asks the price of ten because TendFactories sets the buy multiplier to ten beforehand.
bool WantsWorkshops(const Factory& factory) {
  constexpr int kEnough = 50;
  return factory.factoryCount < kEnough && Trifling(factory.CostForXStores(10));
}

bool NeedsAttention(const Factory& factory) {
  if (!factory.factoryUnlocked) return CanUnlock(factory);
  // The two flags are opposites when all is well, so equality means a paused factory that should
  // run or a running one that should rest.
  return factory.FactoryPaused == ShouldRun(factory) || WantsLargerBatch(factory) ||
         WantsWorkshops(factory);
}

int RouteTo(const std::string& city) {
  const auto& cities = gamemanager::Calculations->StationNames;
  // A city that is not in the list gives the number of cities, one past the last index.
  return static_cast<int>(std::ranges::find(cities, city) - cities.begin());
}

}  // namespace

void Player::KeepGoods() {
  Open("StockButton");
  for (const Ref<store>& car : gamemanager::storeList) {
    // A slider already above zero is left as it is, so a car is set once and not at every sitting.
    if (!car->storeUnlocked || car->_profitSliderPerc > 0) continue;
    hand_.Slide(hand_.ScrollTo(car->_percentageSlider->Owner()), kProfitKeptAsGoods);
  }
  hand_.CloseAll();
}

void Player::SellGoods() {
  Open("SellerButton");
  for (const Ref<ProductSeller>& seller : gamemanager::sellerList) {
    const double worth = gamemanager::StockOf(seller->ProductName) * seller->UnitPrice();
    // With a balance of 10,000, goods worth less than 100 are not worth the taps. Awaited goods
    // stay in stock whatever they would fetch.
    if (Trifling(worth) || IsAwaited(seller->ProductName)) continue;
    hand_.Tap(hand_.ScrollTo(seller->Owner()));
    hand_.Slide("SellSlider", kStockSold);
    if (hand_.TryTap("SellButton")) diary_.Reach("goods sold");
  }
  hand_.CloseAll();
}

void Player::TendFactories() {
  hand_.CloseAll();
  SetBuyMultiplier(10);
  Open("FactoriesButton");
  for (const Ref<Factory>& factory : gamemanager::factoryList) {
    if (NeedsAttention(*factory)) TendFactory(*factory);
  }
  hand_.CloseAll();
}

void Player::TendFactory(Factory& factory) {
  hand_.Tap(hand_.ScrollTo(factory.Owner()));
  if (!factory.factoryUnlocked) Buy("UnlockButton");
  while (WantsLargerBatch(factory)) Buy("UpgradeFactoryButton");
  while (WantsWorkshops(factory)) Buy("WorkshopButton");
  // Decided last, since the purchases above lower the balance and with it what counts as awaited.
  if (factory.FactoryPaused == ShouldRun(factory)) hand_.Tap("PauseButton");
}

/// Accepts an offer that is in stock and about on the way, and declines the rest so that new ones
/// come. Returns the route to take.
int Player::TakeContract(int route) {
  Open("ContractsButton");
  bool taken = false;
  // Walks a copy, because accepting or declining can change the list during the loop.
  for (const Ref<Contracts>& offer : std::vector(gamemanager::AvailableContractsList)) {
    if (!offer || !offer->IsOffered()) continue;
    const int way = RouteTo(offer->DestinationStation);
    // The first offer that fits wins, and it may shorten the trip by one city: for route 3, cities
    // 3 and 2 will do. When none fits, the route comes back unchanged.
    if (!taken && offer->GoodsInStock() && (way == route || way == route - 1)) {
      hand_.Tap(hand_.ScrollTo(*offer->ContractUI->StartContractBtn));
      taken = true;
      route = way;
    } else {
      hand_.Tap(hand_.ScrollTo(*offer->ContractUI->CancelContractBtn));
    }
  }
  hand_.CloseAll();
  return route;
}

void Player::DeliverContracts() {
  for (const Ref<Contracts>& contract : std::vector(gamemanager::AcceptedContractList)) {
    Open("ContractsButton");
    const UIContracts& card = *contract->ContractUI;
    // Read before the tap, since delivery can change the stock that the answer rests on. A
    // contract short of goods is cancelled, not kept for a later arrival.
    const bool deliverable = contract->GoodsInStock();
    hand_.Tap(hand_.ScrollTo(deliverable ? *card.FinishContractBtn : *card.CancelContractBtn));
    if (deliverable) diary_.Reach("a contract delivered");
  }
}

}  // namespace rv
