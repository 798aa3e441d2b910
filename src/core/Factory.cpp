/*
 * Runs a factory's cycle, purchases and refresh. OnFrame moves the clock while StartTimer is set,
 * and ProcessTick sets that flag from the stocks and completes a cycle once the clock passes
 * factoryTimer. A completed cycle first turns stock into product and then pays its money. Stocks
 * and balance are kept in gamemanager and shared with the cars, so they are read afresh at each
 * step.
 */
#include "core/Factory.h"

#include "core/FactoryUpdater.h"
#include "core/LevelPrices.h"
#include "core/UIFactory.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/time/Time.h"
#include "platform/widgets/Label.h"
#include "ui/TipRotator.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr double kTickSeconds = 0.1;

}  // namespace

void Factory::OnEnabled() {
  // The handler captures this, so OnDisabled has to remove it before the factory goes away.
  gamemanager::OnUpdateCrafts.Add(this, [this] {
    if (FactoryUpdater::IsOnScreen()) UpdateUI();
  });
}

void Factory::OnDisabled() { gamemanager::OnUpdateCrafts.Remove(this); }

void Factory::OnFrame() {
  if (StartTimer) currentTimer += Time::FrameTime();
}

void Factory::StartTicking() {
  // A hold that came back with a save has no seller screen to end it.
  ProcessorStopped = gamemanager::uiManagerObj->SellerPanel->ActiveInScene();
  // Without the cancel, a resume soon after a pause could leave two loops working on the same
  // stocks.
  Cancel("ProcessTick");
  StartRoutine("ProcessTick", ProcessTick());
}

void Factory::PauseOrResumeFactory() {
  FactoryPaused = !FactoryPaused;
  // A pause makes the loop end, so resuming has to start a new one. The flag is flipped first
  // because the loop tests it.
  if (!FactoryPaused) StartTicking();
  Log::Info("Trying to pause/resume. Factory is now :{}", FactoryPaused ? "True" : "False");
  gamemanager::factoryUpdaterObj->FactoryPurchaseCheck();
}

Routine Factory::ProcessTick() {
  while (factoryUnlocked && !FactoryPaused &&
         gamemanager::currentState == gamemanager::State::Running) {
    const double first = gamemanager::StockOf(RawProductOne);
    const double second = gamemanager::StockOf(RawProductTwo);
    StartTimer = first >= ProductOneMin && second >= ProductTwoMin;
    NotEnoughCrafts = first <= ProductOneMin || second <= ProductTwoMin;
    // A hold blocks completion but not the clock, so an overdue cycle completes at the first tick
    // after it.
    const bool held = ProcessorStopped || gamemanager::Calculations->TrainIsOnStation;
    if (!StartTimer) {
      // Running short of an input loses the progress made in the cycle.
      currentTimer = 0;
    } else if (!held && currentTimer > factoryTimer) {
      CompleteCycle();
    }
    co_await Seconds(kTickSeconds);
  }
}

void Factory::CompleteCycle() {
  Log::Debug("Timer has reset for factory!! {}", storeName);
  DecreaseCraftItems();
  Log::Debug("Timer Reset for Factory :{}", storeName);
  // Time past the end of the cycle is dropped, not carried into the next.
  currentTimer = 0;
  const double money = CalculateStoreProfit();
  gamemanager::CustomLoad(money);
  Log::Debug("Add to Balance: Timer{}", money);
}

void Factory::DecreaseCraftItems() {
  Log::Debug("*FinalProductBaseQuantity: {}", FinalProductBaseQuantity);
  // Both stocks are read before either is drawn on, so the two inputs are measured at the same
  // moment.
  const double first = gamemanager::StockOf(RawProductOne);
  const double second = gamemanager::StockOf(RawProductTwo);
  double made = 0;
  if (first < BatchOfProductOne() || second < BatchOfProductTwo()) {
    // The scarcer input decides, and fractions are allowed. Stocks of 30 and 8 with minimums of 10
    // and 4 allow two batches.
    const double batches = std::min(first / ProductOneMin, second / ProductTwoMin);
    gamemanager::TakeFromStock(RawProductOne, batches * ProductOneAmount);
    gamemanager::TakeFromStock(RawProductTwo, batches * ProductTwoAmount);
    made = YieldOf(batches);
  } else if (ProductOneStore && ProductTwoStore) {
    gamemanager::TakeFromStock(RawProductOne, BatchOfProductOne());
    gamemanager::TakeFromStock(RawProductTwo, BatchOfProductTwo());
    made = BatchOfFinalProduct();
  }
  SetProductFinalAmount(_productFinalAmount + made);
  // The setter credits the whole amount, not the increase. Without this reset, two cycles of 5
  // would credit 5 and then 10.
  SetProductFinalAmount(0);
  gamemanager::TriggerUpdateBalanceEvent();
}

double Factory::BatchOfProductOne() const {
  return RoundToSingle(double{ProductOneAmount} * _currentUpgradeMultiplier);
}

double Factory::BatchOfProductTwo() const {
  return RoundToSingle(double{ProductTwoAmount} * _currentUpgradeMultiplier);
}

double Factory::YieldOf(double batches) const {
  return RoundToSingle(FinalProductBaseQuantity * RoundToSingle(batches * FinalProductLeveler));
}

// Two units at 5 and three at 4 are worth 22, which a SellingMultiplier of 2 makes 44.
double Factory::SalePrice() const {
  return (gamemanager::UnitPriceOf(RawProductTwo) * ProductTwoAmount +
          gamemanager::UnitPriceOf(RawProductOne) * ProductOneAmount) *
         SellingMultiplier;
}

void Factory::SetProductFinalAmount(double value) {
  if (value == _productFinalAmount) return;
  _productFinalAmount = std::max(value, 0.0);
  gamemanager::AddPoolCrafts(FinalProductName, _productFinalAmount);
}

void Factory::SetCurrentUpgradeMultiplier(float value) {
  // Doubling reaches infinity after 128 levels, and a save cannot hold that.
  _currentUpgradeMultiplier = std::clamp(value, 1.0f, std::numeric_limits<float>::max());
}

double Factory::CalculateStoreProfit() const {
  const float value = baseStoreProfit * static_cast<float>(factoryCount) * currentMultiplier *
                      gamemanager::Calculations->Multi();
  return double{value} * _profitSliderPerc / 100;
}

void Factory::CalculateIdleProfit(float SecondsIdle, float LastTimerValue) {
  // One second is taken off, so an absence of a second or less leaves the clock alone.
  float seconds = SecondsIdle - 1;
  if (seconds <= 0 || !StartTimer) return;
  const float rest = factoryTimer - LastTimerValue;
  // A cycle that was saved exactly at its end stays there.
  if (seconds > rest) seconds = rest == 0 ? 0 : std::fmod(seconds, rest);
  currentTimer = seconds + LastTimerValue;
}

void Factory::BuyStores() {
  Log::Info("tring to buy a factory");
  TipRotator::instance->DisplayTip("produce");
  BuyLevels();
}

void Factory::BuyFactories() {
  Log::Info("tring to buy a factory");
  const int wanted = gamemanager::currentBuyMultiplier;
  // Only logs; LevelsOnOffer makes the same comparison again to decide the purchase.
  if (CostForXStores(wanted) < gamemanager::currentBalance) Log::Info("Bought!");
  BuyLevels();
  Log::Info("Next buy cost is : {}", CostForXStores(wanted));
}

void Factory::BuyLevels() {
  const int levels = LevelsOnOffer();
  // Priced before factoryCount rises, because the cost depends on the levels already owned. With
  // no level on offer nothing is paid.
  if (levels > 0) gamemanager::currentBalance -= CostForXStores(levels);
  factoryCount += levels;
  factoryTimer = baseTimer / static_cast<float>(factoryCount / storeTimerDivision + 1);
}

// The wanted number must cost strictly less than the balance; otherwise the offer falls back to
// BuyMax, which may be fewer.
int Factory::LevelsOnOffer() const {
  const int wanted = gamemanager::currentBuyMultiplier;
  return CostForXStores(wanted) < gamemanager::currentBalance ? wanted : BuyMax();
}

// With a base of 50, a multiplier of 3 and one level owned, two more cost 150 + 450 = 600. A
// multiplier of 1 would divide by zero.
double Factory::CostForXStores(int NumberofStores) const {
  const double growth = storeMultiplier;
  return baseStoreCost * std::pow(growth, factoryCount) * (std::pow(growth, NumberofStores) - 1) /
         (storeMultiplier - 1);
}

int Factory::BuyMax() const {
  const double nextPrice = baseStoreCost * std::pow(double{storeMultiplier}, factoryCount);
  return AffordableLevels(gamemanager::currentBalance, nextPrice, storeMultiplier,
                          [this](int levels) { return CostForXStores(levels); });
}

// A reference whose ID matches no car keeps what it held; with duplicate IDs the last car wins.
void Factory::SetProductStores() {
  for (const Ref<store>& car : gamemanager::storeList) {
    if (car->Storeid == ProductOneStoreID) ProductOneStore = car;
    if (car->Storeid == ProductTwoStoreID) ProductTwoStore = car;
  }
}

void Factory::SelectFactory() {
  // SetFactory takes no argument, so the choice has to be stored before the call.
  gamemanager::selectedFactory = this;
  gamemanager::SetFactory();
}

void Factory::UpdateUI() {
  FactoryUI->UpdateUI();
  if (!_CraftedItemAmt) return;
  _CraftedItemAmt->text =
      gamemanager::FormatNumberForCrafts(gamemanager::StockOf(FinalProductName));
}

}  // namespace rv
