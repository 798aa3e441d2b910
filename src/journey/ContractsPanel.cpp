// The contracts screen: its list of cards and the details of the selected one.

#include "core/gamemanager.h"
#include "journey/Contracts.h"
#include "journey/UIContracts.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// Pairs accepted contracts with the children "Contract_0", "Contract_1" and so on by their place
// in the list. The first missing child ends the loop, so contracts beyond the available slots are
// left out.
void SummariseAccepted(const Object& slots) {
  int index = 0;
  for (const Ref<Contracts>& contract : gamemanager::AcceptedContractList) {
    const Ref<Object> slot = slots.Find(Format("Contract_{}", index++));
    if (!slot) return;
    slot->Find<Label>("Destination")->text = "Destination:" + contract->DestinationStation;
    std::string& text = slot->Find<Label>("Reward")->text;
    text.clear();
    for (const auto& reward : contract->RewardList) {
      text += Format("Reward: {},{} Energy ",
                     gamemanager::FormatNumberWithoutDecimals(reward->MoneyReward),
                     FormatGeneral(reward->EnergyReward));
    }
  }
}

}  // namespace

void UIManager::onShowContracts() {
  CurrentState = State::Contracts;
  gamemanager::CheckPotentialContracts();
  gamemanager::UpdateContractsUI();
  LoadContractsUI();
  EnableValidationMessage(false);
  Contracts_SC_DetailsPanel->SetActive(gamemanager::SelectedContract != nullptr);
  ContractsPanel->SetActive(true);
  ShowPoolProducts();
  Log::Info("onShowContracts!");
  // Contracts subscribe in OnEnabled, so this reaches the enabled ones whether or not they are in
  // AvailableContractsList, which is the list that the calls above loop over.
  OnContractModified.Raise();
}

void UIManager::LoadContractsUI() {
  int place = 0;
  for (const Ref<Contracts>& contract : gamemanager::AvailableContractsList) {
    contract->Owner().SetParent(AvailableContractsListPanel);
    // Renumbered from 0 on each call, so the names follow the present list order without gaps.
    contract->Owner().name = std::to_string(place++);
  }
}

void gamemanager::UpdateContractsUI() {
  // UpdateContractUI calls this too, but the call here makes it run even when the list is empty.
  CalculateSinglanImageEnable();
  for (const Ref<Contracts>& contract : AvailableContractsList) {
    for (const auto& line : contract->ProductList()) {
      if (line->ContractProductUI) line->ContractProductUI->UpdateProductsUI();
    }
    for (const auto& reward : contract->RewardList) reward->UpdateRewardUI();
    contract->UpdateContractUI();
  }
}

void UIManager::ShowContractDetails() {
  const Ref<Contracts> contract = gamemanager::SelectedContract;
  if (!contract) return;
  Log::Debug("Showing contract details: State: {}", StateName(CurrentState));
  // The Company screen sums up the accepted contracts instead, so the details below stay
  // untouched.
  if (CurrentState == State::Company) return SummariseAccepted(*Company_ContractViewPanel);

  for (const auto& reward : contract->RewardList) {
    SC_MoneyRewardText->text = gamemanager::FormatNumber(reward->MoneyReward);
    SC_EnergyRewardText->text = FormatN(reward->EnergyReward, 0);
  }
  // The buttons follow two flags. An open offer shows Start, and an accepted contract shows Cancel
  // and Finish. A declined offer is neither offered nor accepted, so it shows none of the three,
  // just the closed notice.
  SC_StartContractBtn->SetActive(contract->IsOffered());
  SC_CancelContractBtn->SetActive(contract->ContractAccepted);
  SC_FinishContractBtn->SetActive(contract->ContractAccepted);
  SC_ClosedNotice->SetActive(contract->IsCancelledOrAborted);
  SC_DestinationText->text = contract->DestinationStation;
  SC_DestinationTimeText->text = TripTimeText(*contract);
  for (const Ref<Object>& slot : SC_ContractProducts) {
    Set_SC_ProductDetails(*slot, contract->ProductList());
  }
  for (const auto& each : gamemanager::AvailableContractsList) {
    each->ContractUI->UpdateContractsUI();
  }
}

// Hides the slot, then shows it again if its name is the index of a product. With two products,
// slots "0" and "1" are filled and "2" stays hidden.
void UIManager::Set_SC_ProductDetails(Object& slot,
                                      const std::vector<Ref<ContractProduct>>& products) {
  slot.SetActive(false);
  for (std::size_t i = 0; i < products.size(); ++i) {
    if (slot.name != std::to_string(i)) continue;
    slot.SetActive(true);
    // The picture is looked up in lower case while the label keeps the name as it is: "Dummy"
    // loads "Trade_images/dummy".
    slot.Find<Image>("Image")->Load("Trade_images/" + ToLower(products[i]->MaterialName));
    slot.Find<Label>("Name")->text = products[i]->MaterialName;
    slot.Find<Label>("Quantity")->text = FormatGeneral(products[i]->MaterialQuantity);
  }
}

void UIManager::EnableValidationMessage(bool shown) {
  ContractValidationWrongStationText->SetActive(shown);
  ContractValidationIncompleteCraftsText->SetActive(shown);
}

void UIManager::ShowContractsSignal(bool shown) { ContractsBtnSignalImage->SetActive(shown); }

void UIManager::ShowContractsEmptySolotSignal(bool shown) {
  ContractsBtnEmptySlotSignalImage->SetActive(shown);
}

void UIManager::ShowContractsAcceptedSignal(bool shown) {
  ContractsBtnAcceptedSignalImage->SetActive(shown);
}

}  // namespace rv
