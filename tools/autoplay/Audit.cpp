/*
 * Checks a running game for signs of broken arithmetic and throws a runtime_error at the first one
 * found. Recorded engine faults come first, then the figures the game holds, then the text of the
 * labels in view, so an error in a figure is reported by its name before it is reported as odd
 * text.
 */
#include "autoplay/Audit.h"

#include <cmath>
#include <stdexcept>

#include "core/Factory.h"
#include "core/FactoryUpgrade.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"

namespace rv {
namespace {

void Check(std::string_view name, double figure) {
  // The finite test is needed because NaN < 0 is false, so the comparison alone would let NaN
  // through. Zero is accepted.
  if (!std::isfinite(figure) || figure < 0) {
    throw std::runtime_error(Format("{} is {}", name, figure));
  }
}

void CheckHeldFigures() {
  Check("the balance", gamemanager::currentBalance);
  Check("the lifetime earnings", gamemanager::lifeTimeEarnings);
  Check("the income", gamemanager::earningsPerSecond);
  Check("the number of shareholders", gamemanager::totalShareholders);
  Check("the company's value", gamemanager::CompanyValue);
  Check("the arrival's reward", CalculationScript::TotalRewards());
  Check("the bank", gamemanager::Calculations->EnergyPoolStorage);
  Check("the tank", gamemanager::Calculations->Energy());
  Check("the distance travelled", gamemanager::Calculations->finalTotalDistance);
  for (const auto& [good, stock] : gamemanager::craftingPool) Check(good, stock);
  for (const Ref<store>& car : gamemanager::storeList) {
    Check("a car's profit", car->_orignalProfit);
    Check("the price of a car's level", car->GetNextStoreCost());
  }
  for (const Ref<Factory>& factory : gamemanager::factoryList) {
    Check("a factory's profit", factory->CalculateStoreProfit());
    Check("the price of a factory's level", factory->FactoryUpgrades->upgradeFactoryCost);
  }
}

void CheckShownFigures(const Hand& hand) {
  for (const Seen<Label>& label : hand.Labels()) {
    const std::string text = label.widget->PlainText();
    // Both orders of sign and currency are looked for, so -$5 and $-5 are caught, while a minus
    // without a dollar sign beside it is allowed.
    for (const char* sign : {"NaN", "Infinity", "$-", "-$"}) {
      if (Contains(text, sign)) throw std::runtime_error(Format("{} shows {}", label.path, text));
    }
  }
}

}  // namespace

void Audit(const Engine& engine, const Hand& hand) {
  // Only the first fault is reported, as later ones may follow from it.
  if (!engine.faults.empty()) throw std::runtime_error("fault: " + engine.faults.front());
  CheckHeldFigures();
  CheckShownFigures(hand);
}

}  // namespace rv
