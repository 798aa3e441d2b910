/*
 * Copies the state held by gamemanager into the labels, hints and lights of the view. UpdateUI is
 * the central pass: it refreshes the common labels, adds those of the company or seller screen
 * when CurrentState says that one is open, and then calls the narrower updates. It runs on balance
 * changes and once the screens are loaded, through the subscriptions made at start-up, while
 * LightOnOff is polled by a timer. Data also flows the other way in OnClickMultiplierButton, which
 * writes the chosen buy multiplier back to gamemanager.
 */
#include <algorithm>
#include <limits>

#include "core/Factory.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/FleetTrain.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "platform/motion/Animator.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "ui/TipRotator.h"
#include "ui/UIManager.h"

namespace rv {

void UIManager::UpdateUI() {
  CurrentBalanceText->text = gamemanager::GetFormattedBalance();
  TipText->text = TipRotator::CurrentTipText;
  EPSText->text = EPSLabelStr + gamemanager::FormatNumber(gamemanager::earningsPerSecond);
  if (CurrentState == State::Company) UpdateShareTexts();
  if (CurrentState == State::Seller) {
    // Reuses the text set at the top of this method, so the balance label has to be written first.
    SellerPanelBalanceIndicator->text = CurrentBalanceText->text;
    SellerProfitText->text = gamemanager::GetSellingProfit();
  }
  StationOfficeBtn->SetActive(gamemanager::Calculations->TrainIsOnStation);
  UpdateContractHints();
  UpdateCompanyValue();
  UpdateStoreUIs();
}

void UIManager::UpdateShareTexts() {
  const double sold = gamemanager::activeShareholders;
  const double available = gamemanager::totalShareholders - sold;
  ActiveShareholdersText->text = Format("Sold Shares:   <color=#6FB3B1><size=60>{}</size></color>",
                                        gamemanager::FormatNumberWithoutCurrency(sold));
  AvailableShareholdersText->text =
      Format("Available Shares:   <color=#6FB3B1><size=60>{}</size></color>",
             gamemanager::FormatNumberWithoutCurrency(available));
  ShareHolderNextBonusText->text = Format(
      "Bonus After Next Sale:   <color=#6FB3B1><size=45> x </size><size=60>{}</size></color>",
      gamemanager::FormatNumberWithoutCurrency(gamemanager::ShareholderFactorAfterNextSale()));
  ShareHolderBonusText->text =
      Format("Current Bonus: <color=#6FB3B1><size=45> x </size><size=80>{}</size></color>",
             gamemanager::FormatNumberForCrafts(gamemanager::ShareholderFactor()));
}

void UIManager::UpdateContractHints() {
  const bool selected = gamemanager::SelectedContract != nullptr;
  const int accepted = gamemanager::CheckNumberOfActiveSlots();
  Contracts_SC_DetailsPanel->SetActive(selected);
  // At most one of the two hints shows: the first when no contract is accepted, the second when
  // some are accepted but none is selected. A selected contract hides both.
  C_EmptyContractSlotsText->SetEnabled(accepted == 0 && !selected);
  C_SelectAContractText->SetEnabled(accepted != 0 && !selected);
}

void UIManager::UpdateStoreUIs() {
  for (const Ref<store>& car : gamemanager::storeList) car->UpdateUI();
}

void UIManager::UpdateFactoryUIs() {
  for (const Ref<Factory>& factory : gamemanager::factoryList) factory->UpdateUI();
}

void UIManager::OnClickMultiplierButton() {
  // The index is raised before it is used, and -1 stands for the "max" step that follows the last
  // entry. With three entries and the index at 2, a press gives 3, so the index becomes -1 and the
  // multiplier the largest int; the next press gives 0 and the first entry again.
  if (++CurrentBuyMultiplierIndex < std::ssize(BuyMultipliers)) {
    gamemanager::currentBuyMultiplier = BuyMultipliers[CurrentBuyMultiplierIndex];
    MultiplierText->text = std::to_string(gamemanager::currentBuyMultiplier);
  } else {
    CurrentBuyMultiplierIndex = -1;
    gamemanager::currentBuyMultiplier = std::numeric_limits<int>::max();
    MultiplierText->text = MaxMultipleStr;
  }
}

void UIManager::CalculationScript_OnTrainStopped() {
  for (const Ref<Animator>& animator : StationButtons->GetAllInChildren<Animator>()) {
    animator->SetTrigger(gamemanager::ProcessorsStopped ? "StationButtonON" : "StationButtonOff");
  }
  // A start at a station has no collect that would do this.
  if (gamemanager::ProcessorsStopped) EnableDisableBuyStationBtn();
}

void UIManager::LightOnOff() {
  int idle = 0;
  int running = 0;
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) {
    // The conditional picks the counter itself, not a copy, so the increment lands in running or
    // idle. Locked trains count in neither.
    if (!train->trainLocked) ++(train->rewardTimerHasBeenStarted ? running : idle);
  }
  FleetButtonLight->SetActive(idle > 0 && idle != running);
  StockButtonLight->SetActive(std::ranges::any_of(
      gamemanager::storeList, [](Ref<store> car) { return car->_percentageSlider->Value() > 0; }));
}

void UIManager::UpdatePlayerRank(const std::string& newRank) { PlayerRankText->text = newRank; }

}  // namespace rv
