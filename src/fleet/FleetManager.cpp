/*
 * Combines the staff's bonuses into the fleet table, counts tickets, turns trips into director
 * levels and checks what a locked train asks for. Character supplies each member's totals, so
 * those must be recalculated before AddCharactersMultipliers reads them. Its event then tells
 * listeners such as the bonus texts to redraw.
 */
#include "fleet/FleetManager.h"

#include <cmath>

#include "core/gamemanager.h"
#include "fleet/Character.h"
#include "fleet/FleetManagerUI.h"
#include "journey/CalculationScript.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Label.h"

namespace rv {
namespace {

constexpr double kLowestMultiplier = 0.5;
constexpr float kProgressPerTrip = 0.25f;
// Four quarter steps from an empty bar reach 1 and pass this mark, while three stop at 0.75.
constexpr float kFullBar = 0.99f;

constexpr Color kCovered = Color::Rgba(0x9F927DC2);
constexpr Color kGoodsShort = Color::Rgba(0xB85C5BC2);
constexpr Color kFundsShort = Color::Rgba(0x98514FC2);

double StaffMultiplier(std::string_view key) {
  std::vector<double> values;
  for (const auto& character : gamemanager::characterList) {
    const double value = character->characterBonusList[key];
    if (value != 1) values.push_back(value);
  }
  // Each member's value is already a combination of their items; the same rule is applied a second
  // time across the staff.
  if (FleetManager::IsLowerClassBonus(key)) return FleetManager::CombineLowerClassValues(values);
  double total = 1;
  // A member below 1 adds nothing instead of lowering the total: 1.5 and 0.8 give 1.5.
  for (const double value : values) total += std::max(0.0, value - 1);
  return total;
}

bool ColourFunds(Object& text, bool covered) {
  text.Get<Label>()->color = covered ? kCovered : kFundsShort;
  return covered;
}

}  // namespace

void FleetManager::OnCreated() {
  if (!instance) instance = this;
  fleetManagerUIObject = fleetManagerUI;
}

bool FleetManager::IsLowerClassBonus(std::string_view key) {
  return std::ranges::count(LowerClassBonusName, key) > 0;
}

double FleetManager::CombineLowerClassValues(std::vector<double> values) {
  if (values.empty()) return 1;
  // Only the first value counts in full, so the strongest reduction must come first: 0.81 and 0.75
  // give 0.75 * 0.9 = 0.675.
  std::ranges::sort(values);
  double product = values.front();
  for (std::size_t i = 1; i < values.size(); ++i) product *= std::sqrt(values[i]);
  return std::max(kLowestMultiplier, product);
}

void FleetManager::AddCharactersMultipliers() {
  for (auto& [key, value] : fleetRewardCardBonusNameList) {
    value = StaffMultiplier(key);
    if (value != 1) Log::Debug("Fleet Bonus : {0} : Become : {1}", key, value);
  }
  // Raised after the loop, so listeners read a table that is wholly rebuilt.
  OnUpdateMultipliers.Raise();
}

void FleetManager::ResetFleetRewardCardBonusNameList() { fleetRewardCardBonusNameList = {}; }

std::string FleetManager::GetSkillPercentageValue(std::string_view key, double value) {
  if (value == 0) return "Empty";
  // The two classes improve in opposite directions: 0.75 for a lower class bonus and 1.25 for
  // another both read as 25.
  return "% " + FormatN(IsLowerClassBonus(key) ? 100 - 100 * value : 100 * value - 100, 1);
}

void FleetManager::AddTicket(TicketType type, int amount) {
  ticketsPool[NameOf(type)] += amount;
  OnUpdateTicketTime.Raise();
}

void FleetManager::DeductTicket(TicketType type) {
  const int left = --ticketsPool[NameOf(type)];
  Log::Info("Ticket time refreshed with Deducting ticket of type {} /n Amount has become {}",
            NameOf(type), left);
}

void FleetManager::IncreaseFMXP() {
  FMLevelProgress += kProgressPerTrip;
  // The level is granted before ShowProgress runs, which therefore reads the progress already set
  // back to 0.
  fleetManagerUI->ShowProgress(GrantEarnedLevel());
}

bool FleetManager::GrantEarnedLevel() {
  if (FMLevelProgress <= kFullBar) return false;
  fmLevel += 1;
  FMLevelProgress = 0;
  return true;
}

void FleetManager::ValidateCraftRequiredObject(Object& row, double required) {
  // The pool's keys are in lower case, unlike the row names. A row without a key keeps its present
  // colour and tick.
  if (!gamemanager::craftingPool.contains(ToLower(row.name))) {
    Log::Warning("Key not found for authentication: {}", row.name);
    return;
  }
  const bool covered = ValidateCraftForFleetTrain(row.name, required);
  row.Find<Label>("Quantity")->color = covered ? kCovered : kGoodsShort;
  row.Find("AvailableTick")->SetActive(covered);
  Log::Debug("{} {}, with requirement {}", covered ? "Validated" : "Unvalidated", row.name,
             required);
}

bool FleetManager::ValidateCraftForFleetTrain(std::string_view good, double required) {
  // For a good missing from the pool the fallback is the requirement itself, so the test passes.
  return gamemanager::craftingPool.ValueOr(ToLower(good), required) >= required;
}

bool FleetManager::ValidateEnergyRequiredObject(Object& text, double required) {
  return ColourFunds(text, required <= gamemanager::Calculations->EnergyPoolStorage);
}

bool FleetManager::ValidateCashRequiredObject(Object& text, double required) {
  return ColourFunds(text, gamemanager::currentBalance >= required);
}

}  // namespace rv
