// New offers, for energy or when the countdown ends.

#include <cmath>

#include "core/LoadGameData.h"
#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/base/Random.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Label.h"
#include "ui/ReminderManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// The question put by RefreshContracts names this amount in its text, so the two must change
// together.
constexpr float kRefreshEnergy = 10;

// 2 and 5 give 2:05, while 2 and 0 give just 2.
std::string TwoFields(int larger, int smaller) {
  return smaller == 0 ? std::to_string(larger) : Format("{}:{:02}", larger, smaller);
}

std::string CountdownText(float time) {
  // Rounding to thousandths first lets 59.9999 count as 60 and read 1M. A time below 0 reads 0M,
  // 90 reads 1M:30S, and 183,600, which is 51 hours, reads 2:03 in days and hours.
  const int seconds = std::max(0, Saturate(std::round(time * 1000.0) / 1000));
  const int minutes = seconds / 60;
  const int hours = minutes / 60;
  if (hours >= 24) return TwoFields(hours / 24, hours % 24);
  if (hours >= 1) return TwoFields(hours, minutes % 60);
  return seconds % 60 == 0 ? Format("{}M", minutes) : Format("{}M:{:02}S", minutes, seconds % 60);
}

}  // namespace

void UIManager::RefreshContracts() {
  ReminderManager::instance->OpenReminder(ReminderType::contractRefresh,
                                          "Refresh will cost 10 Energy. \nAre you Sure?", "Yes",
                                          600, 250, {[this] { ConfirmRefresh(); }});
}

void UIManager::ConfirmRefresh() {
  ReminderManager& dialog = *ReminderManager::instance;
  dialog.CloseReminderInstantly();
  // The price comes from the bank, not the tank; exactly 10 is enough.
  if (gamemanager::Calculations->EnergyPoolStorage < kRefreshEnergy) {
    dialog.OpenReminder(ReminderType::contractRefreshLowEnergy, "Not Enough Energy", "", 600, 250);
    return Log::Info("out of energy");
  }
  Log::Info("Refreshing contracts!");
  ReplaceClosedOffers(true);
  ConfirmRefreshPanel->SetActive(false);
  gamemanager::Calculations->ReduceEnergyFromBank(kRefreshEnergy);
}

void UIManager::RefreshContractsWithoutEnergy() { ReplaceClosedOffers(false); }

// Accepted contracts stay where they are; every other card makes way for a new offer at the end.
void UIManager::ReplaceClosedOffers(bool logged) {
  // Gathered first, because erasing from the list during a walk over it would upset the walk. Of
  // four cards with one accepted, three leave and three new ones follow, so the number listed
  // stays the same.
  std::vector<Ref<Contracts>> leaving;
  for (const Ref<Contracts>& contract : gamemanager::AvailableContractsList) {
    if (!contract->ContractAccepted || contract->IsCancelledOrAborted) leaving.push_back(contract);
  }
  auto& listed = gamemanager::AvailableContractsList;
  for (const Ref<Contracts>& contract : leaving) {
    std::erase(listed, GetContract(*contract));
    contract->SetActive(false);
    contract->Owner().Destroy();
    if (logged) Log::Debug("Available contract count is now:  {}", listed.size());
  }
  gamemanager::loadGameDataObj->RefreshAvailableContracts(static_cast<int>(leaving.size()));
}

Ref<Contracts> UIManager::GetContract(const Contracts& contract) const {
  const auto& listed = gamemanager::AvailableContractsList;
  // Compared by address, because two offers may share an identifier.
  const auto found = std::ranges::find(listed, &contract, &Ref<Contracts>::Get);
  return found == listed.end() ? nullptr : *found;
}

void UIManager::UpdateContractTime() {
  ContractsRefreshTimeText->text =
      " " + CountdownText(gamemanager::Calculations->ContractRefreshTime());
}

void gamemanager::SetRandomContractTimer() { defaultResetTime = Random::Float(15, 120); }

void gamemanager::RestartContractTimer() {
  SetRandomContractTimer();
  // The new time is at least 15 seconds, so setting it does not bring on another reset.
  Calculations->SetContractRefreshTime(defaultResetTime);
}

void gamemanager::ResetContractTimer() {
  RestartContractTimer();
  UIManager::instance->RefreshContractsWithoutEnergy();
}

void CalculationScript::SetContractRefreshTime(float value) {
  _contractRefreshTime = value;
  // At 0 or below, the reset sets a fresh positive time through this same method, so the call
  // nests once and the event is raised twice.
  if (value <= 0) gamemanager::ResetContractTimer();
  OnUpdateContractTime.Raise();
}

void CalculationScript::ReduceIdleContractTime(float idleSeconds) {
  if (idleSeconds <= 0 || _contractRefreshTime <= 0) return;
  if (!Preferences::Current().HasKey("ContractRefreshTimeRemaining")) return;
  // With 100 seconds left and 1,000 spent away, the value is -900: one round of new offers comes,
  // and the excess is not carried over.
  SetContractRefreshTime(_contractRefreshTime - idleSeconds);
  Log::Info("Idle time is {}", idleSeconds);
}

}  // namespace rv
