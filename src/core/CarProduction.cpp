/*
 * Runs a car's production cycle and splits its worth between money and goods. OnFrame moves the
 * clock, and ProcessTick looks at it every 0.1 seconds and completes a cycle once it passes
 * storeTimer. CalculateStoreProfit sets the share left for goods, which the production rate reads,
 * so it has to run before the rate is used.
 */
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/CEOManager.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"

namespace rv {

void store::OnStarted() {
  StartRoutine(ProcessTick());
  craftingPanel = Object::FindAnywhere("CanvasMain")->Find("CrafftingPanel");
  craftingSlider = craftingPanel->Find("Scroll_View/ViewPort/CraftItem_Panel");
  gamemanager::CalculateSinglanImageEnable();
  PercentageProfitChange();
  craftingRow->name = "Stock_" + storeName;
  craftingRow->SetParent(craftingSlider);
  craftingRow->SetActive(true);
  StoreUI->CheckTrainSound();
}

void store::OnFrame() { currentTimer += Time::FrameTime(); }

Routine store::ProcessTick() {
  while (gamemanager::currentState == gamemanager::State::Running) {
    // A stop only blocks completion. The clock runs on, so an overdue cycle completes at the first
    // tick after it.
    if (!ProcessorStopped && StartTimer && currentTimer > storeTimer) CompleteCycle();
    // OnFrame adds time even to a car that has not started, so the clock is held at zero here.
    if (!StartTimer) currentTimer = 0;
    co_await Seconds(0.1);
  }
}

void store::CompleteCycle() {
  currentTimer = 0;
  gamemanager::CustomLoad(CalculateStoreProfit());
  ItemsCraftedfinal += CalculateProductionPerSecond() * storeTimer;
  SetItemsCrafted(ItemsCrafted() + ItemsCraftedfinal);
  StoreUI->sliderImageFlipped = !StoreUI->sliderImageFlipped;
  StoreUI->ProgressSlider->fill->Parent()->scale.x = StoreUI->sliderImageFlipped ? -1 : 1;
}

// Credits the pending ItemsCraftedfinal, not the difference in value, and then clears it so that
// it is not credited twice.
void store::SetItemsCrafted(double value) {
  if (value == _itemsCrafted) return;
  _itemsCrafted = value > 0 ? value : 0;
  gamemanager::AddRewardStocks(ItemsCraftedfinal);
  if (storeCount >= 2) gamemanager::AddPoolCrafts(ToLower(FinalProductName), ItemsCraftedfinal);
  ItemsCraftedfinal = 0;
}

double store::CalculateStoreProfit() {
  const float profit = baseStoreProfit * static_cast<float>(storeCount) * currentMultiplier *
                       CurrentUpgradeMultiplier * gamemanager::Calculations->Multi();
  _orignalProfit = (1 + gamemanager::ShareholderFactor()) * profit *
                   FleetManager::fleetRewardCardBonusNameList["Total Income Bonus"] *
                   (1 + CEOManager::Instance->ceoIncomeBonus);
  if (const Slider* slider = _percentageSlider) {
    // With a maximum of 100 and the slider at 30, 70% is paid as money and 30% is left for goods.
    _profitPercentage = _orignalProfit * ((slider->maxValue - _profitSliderPerc) / 100);
    gamemanager::isCrafting = slider->Value() > 0;
  }
  _remainingPercentageProfit = _orignalProfit - _profitPercentage;
  UpdatePercentageText();
  return _profitPercentage;
}

double store::CalculateProfitPerSecond() {
  profitPerSecond = StartTimer ? CalculateStoreProfit() / storeTimer : 0;
  return profitPerSecond;
}

double store::UnitPrice() const {
  if (pricedGood_.Changes(FinalProductName))
    unitPrice_ = gamemanager::UnitPriceOf(FinalProductName);
  return unitPrice_;
}

double store::CalculateProductionPerSecond() {
  // A share of 60 left for goods, at a price of 3 and a cycle of 10 seconds, gives 2 units a
  // second.
  ProductionPerSecond = _remainingPercentageProfit / UnitPrice() / storeTimer;
  return ProductionPerSecond;
}

void store::PercentageProfitChange() {
  if (!_percentageSlider) return;
  _profitSliderPerc = _percentageSlider->Value();
  _percentageText->text = FormatN(_profitSliderPerc, 0);
  UpdatePercentageText();
}

void store::UpdatePercentageText() {
  // No rate is negative, so that one stands for the halt.
  constexpr double kHalted = -1;
  const bool halted = gamemanager::Calculations->TrainIsOnStation;
  const double hourly = halted ? kHalted : CalculateProductionPerSecond() * 3600;
  if (!shownRate_.Changes(hourly)) return;
  _CraftedItemAmt->text =
      (halted ? FormatN(0, 1) : gamemanager::FormatNumberForCrafts(hourly)) + "/Hr";
}

}  // namespace rv
