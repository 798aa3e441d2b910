// Accepting, cancelling and delivering a contract, and the badges of the contracts button.

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "platform/base/Log.h"
#include "platform/widgets/Label.h"
#include "ui/ReminderManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// Keeps the identifiers of accepted contracts apart from those of offers.
constexpr int kAcceptedIdFactor = 5;
constexpr double kNoticeSeconds = 5;

// The stock and the payment read the lists that are cleared below, so they come first. The caller
// must have checked the stock. An identifier of 0 lies outside both the offers' 1 to 4 and the
// accepted contracts' 5 to 20.
void Settle(Contracts& contract) {
  for (const auto& line : contract.ProductList()) {
    gamemanager::TakeFromStock(line->MaterialName, line->MaterialQuantity);
  }
  for (const auto& reward : contract.RewardList) {
    gamemanager::CustomLoad(reward->MoneyReward);
    gamemanager::AddEnergyToBank(static_cast<float>(reward->EnergyReward));
  }
  contract.DestinationStation.clear();
  contract.ClearRewards();
  contract.ClearProducts();
  contract.ContractAccepted = false;
  contract.ContractID = 0;
}

// Called only when at least one condition fails, so having the goods means that the station is
// wrong.
const char* Shortcoming(bool atStation, bool hasGoods) {
  if (hasGoods) return "You need to be stopped at the correct station";
  if (atStation) return "You don't have enough materials in your stocks";
  return "Not in the correct station \n& not enough materials";
}

}  // namespace

void UIManager::StartSelectedContract() {
  Log::Info("Trying to add a new contract");
  const Ref<Contracts> contract = gamemanager::SelectedContract;
  if (!contract) return;
  const bool full = std::ssize(gamemanager::AcceptedContractList) >= Contracts::kMostAccepted;
  const bool taken = ValidateContract(*contract);
  if (full || taken || !contract->IsOffered()) {
    if (!taken) Log::Info("Validation Error");
    if (full) {
      ShowContractReminder("You can't have more than 3 contracts accepted");
      Log::Info("No slot available");
    }
  } else {
    Log::Info("Slot Accepted for contract {}", contract->ContractID);
    Log::Info("New Contract Added ");
    // An offer numbered 3 becomes 15. Offers use 1 to 4 and accepted contracts 5 to 20, so the two
    // never match, and the small number is free for a new offer.
    contract->ContractID *= kAcceptedIdFactor;
    contract->ContractAccepted = true;
    gamemanager::AddAcceptedContract(contract);
    OnContractModified.Raise();
  }
  gamemanager::CalculateSinglanImageEnable();
}

// True means that an accepted contract already has this identifier, so the caller refuses on true.
bool UIManager::ValidateContract(const Contracts& input) const {
  return std::ranges::any_of(gamemanager::AcceptedContractList, [&input](const auto& accepted) {
    return accepted->ContractID == input.ContractID;
  });
}

// This does not take the card off the list of offers; the cancelled mark makes the next refresh
// remove it. The contract also stays selected, but GetAcceptedContract no longer returns it.
void UIManager::CancelSelectedContract() {
  const Ref<Contracts> contract = gamemanager::SelectedContract;
  if (!contract) return;
  Log::Info("Contract selected is {}", contract->ContractID);
  contract->IsCancelledOrAborted = true;
  contract->ContractAccepted = false;
  std::erase(gamemanager::AcceptedContractList, contract);
  OnContractModified.Raise();
  EnableValidationMessage(false);
}

// A selected contract that is merely on offer, or has been cancelled, gives null, and delivery
// then stops without a message.
Ref<Contracts> UIManager::GetAcceptedContract() const {
  const Ref<Contracts> selected = gamemanager::SelectedContract;
  return std::ranges::count(gamemanager::AcceptedContractList, selected) > 0 ? selected : nullptr;
}

// A departure names the new city a second before the train counts as moving, so being stopped is
// not enough.
bool UIManager::ValidateSelectedContractStation() const {
  const CalculationScript& journey = *gamemanager::Calculations;
  return gamemanager::SelectedContract->DestinationStation == journey.SelectedStation &&
         journey.CanDepart();
}

bool UIManager::ValidateSelectedContractCrafts() const {
  return gamemanager::SelectedContract->GoodsInStock();
}

// The station is tested before the goods, and either failure leaves the contract as it was and
// starts the delayed message.
void UIManager::FinishSelectedContract() {
  const Ref<Contracts> contract = GetAcceptedContract();
  if (!contract) return;
  if (!ValidateSelectedContractStation()) {
    StartRoutine(ShowValidationMessage());
    return Log::Info(" Contract can only accept on {} Station, current station is {}",
                     contract->DestinationStation, gamemanager::Calculations->SelectedStation);
  }
  Log::Info("{} is completed", contract->DestinationStation);
  if (!ValidateSelectedContractCrafts()) {
    StartRoutine(ShowValidationMessage());
    return Log::Info("Targeted Amount Does Not Meet ");
  }
  // The local reference keeps hold of the contract while it is settled, withdrawn and deselected.
  // Settling empties its destination, so anything that needs the city has to come before this.
  Settle(*contract);
  contract->CancelContract();
  // Only the countdown starts afresh; the offers are not replaced here, as they are when it runs
  // out.
  gamemanager::RestartContractTimer();
  gamemanager::SelectedContract = nullptr;
  OnContractModified.Raise();
}

Routine UIManager::ShowValidationMessage() {
  // The conditions are tested again after the pause, since the selection, the train or the stock
  // may have changed; if nothing is lacking by then, no message appears.
  co_await Seconds(0.5);
  if (!gamemanager::SelectedContract) co_return;
  const bool atStation = ValidateSelectedContractStation();
  const bool hasGoods = ValidateSelectedContractCrafts();
  if (atStation && hasGoods) co_return;
  ReminderManager::instance->OpenReminder(ReminderType::contractValidation,
                                          Shortcoming(atStation, hasGoods), "", 600, 250);
}

void UIManager::ShowContractReminder(std::string message) {
  contractReminderMessage = std::move(message);
  CallAfter("ShowReminderForContracts", 0, [this] { ShowReminderForContracts(); });
}

void UIManager::ShowReminderForContracts() {
  // Otherwise a message shown 3 seconds after another would be closed by the earlier timer, after
  // 2 seconds instead of 5.
  Cancel("CloseContractsReminder");
  ContractsReminder->SetActive(false);
  ContractsReminder->SetActive(true);
  ContractsReminder->Find<Label>("ContractsMessageText")->text = contractReminderMessage;
  CallAfter("CloseContractsReminder", kNoticeSeconds, [this] { CloseContractsReminder(); });
}

void UIManager::CloseContractsReminder() { ContractsReminder->SetActive(false); }

void gamemanager::CalculateSinglanImageEnable() {
  const CalculationScript& journey = *Calculations;
  const bool deliverable = std::ranges::any_of(AcceptedContractList, [&](const auto& contract) {
    return contract->DestinationStation == journey.SelectedStation && contract->GoodsInStock();
  });
  // With goods ready for the selected station but the train still under way, the accepted badge
  // shows; once the train stands there and the arrival has been paid, only the deliverable badge
  // does. With contracts accepted but goods lacking, the first two badges may show together.
  const bool deliverableNow = deliverable && !journey.trainStarted && journey.TrainIsOnStation;
  UIManager& ui = *UIManager::instance;
  ui.ShowContractsEmptySolotSignal(!deliverable && isAvailableContracts);
  ui.ShowContractsAcceptedSignal(!CheckEmptySlots() && !deliverableNow);
  ui.ShowContractsSignal(deliverableNow);
}

int gamemanager::GetAcceptedContractsCount() {
  return static_cast<int>(std::ranges::count_if(
      AcceptedContractList, [](const auto& contract) { return contract->ContractAccepted; }));
}

// True when no contract at all is accepted; a single accepted one makes it false, although other
// places are free.
bool gamemanager::CheckEmptySlots() { return GetAcceptedContractsCount() == 0; }

// Asking for the number also updates the badges.
int gamemanager::CheckNumberOfActiveSlots() {
  CalculateSinglanImageEnable();
  return GetAcceptedContractsCount();
}

void gamemanager::CheckPotentialContracts() {
  SelectedContract = nullptr;
  for (std::size_t i = 0; i < AcceptedContractList.size(); ++i) {
    const Ref<Contracts> contract = AcceptedContractList[i];
    Log::Debug("Setted a contarct: {} is accepted ? :{}", i, contract->ContractAccepted);
    const bool here = contract->DestinationStation == Calculations->CurrentStation;
    SelectedContract = here && contract->GoodsInStock() ? contract : nullptr;
  }
  Log::Debug("Got in checking contracts: length is: {}", AcceptedContractList.size());
}

}  // namespace rv
