/*
 * Opens the game's screens and returns from them to the main view. Opening a screen records it in
 * CurrentState, shows its panel and then fills it; the order matters because UpdateUI and
 * ShowPoolProducts check the state or the panel to decide what to refresh. onShowMain is the
 * common way back: it hides the panels whichever screen was open. The click handlers decide
 * whether a press opens a screen or leads back, and call these methods accordingly. The remaining
 * handlers pass a click straight on to the game, the save data or the platform.
 */
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "fleet/CEOManager.h"
#include "fleet/CEOManagerUI.h"
#include "fleet/InventoryManager.h"
#include "fleet/InventoryManagerUI.h"
#include "persistence/SaveGameData.h"
#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/host/Application.h"
#include "platform/motion/Animator.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "services/OnlineServicesScript.h"
#include "ui/ReminderManager.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {

void UIManager::onShowMain() {
  // The state is replaced at once, but the old one is kept for the check on the stocks at the end.
  const State left = std::exchange(CurrentState, State::Main);
  for (const Ref<Object>& panel :
       {ManagerPanel, StoreUpgradePanel, LoadGamePanel, CraftItemPanel, SellerPanel,
        StationSelectorPanel, CarSelectorPanel, CarChangerPanel, ContractsPanel, CompanyPanel,
        BonusPanel, SignInPanel}) {
    panel->SetActive(false);
  }
  // The fleet and CEO panels are hidden through their canvas and the factory through its animator,
  // not by deactivating the object. Code that opens them has to use the same switch, as onShowCEO
  // and onShowFactory do.
  FleetPanel->Get<Canvas>()->SetEnabled(false);
  CEOPanel->Get<Canvas>()->SetEnabled(false);
  FactoryPanel->Get<Animator>()->SetBool("FactoryOpen", false);

  // Each return to the main view reloads the leaderboards and submits the current company value as
  // the score.
  OnlineServicesScript& services = *gamemanager::onlineServicesScriptObj;
  services.LoadLeaderBoardsData();
  services.AddScoreToLeaderboard(Saturate<std::int64_t>(gamemanager::CompanyValue));

  // Whichever control closed the stocks, the tutorial must hear of it.
  if (left == State::Inventory) {
    gamemanager::tutorialManagerObj->CompletePhase(TutorialPhase::CloseStocksPanel);
  }
}

void UIManager::onShowManagers() {
  CurrentState = State::Managers;
  ManagerPanel->SetActive(true);
  UpdateStoreUIs();
  UpdateManagerBonus();
  gamemanager::CheckCompanyValue();
  UpdateUI();
}

void UIManager::onShowUpgrades() {
  CurrentState = State::Upgrades;
  // The panel is shown first, and then each car checks again whether its upgrade is available.
  StoreUpgradePanel->SetActive(true);
  for (const Ref<store>& car : gamemanager::storeList) car->StoreUpgrade->StoreUpgradeAvailable();
  gamemanager::CheckCompanyValue();
}

void UIManager::onLoadGame() {
  CurrentState = State::LoadGame;
  LoadGamePanel->SetActive(true);
  LoadGamePanel->Find<Label>("IdleProfitsText")->text =
      gamemanager::FormatNumber(gamemanager::idleProfitsForDisplay);
}

void UIManager::onShowInventory() {
  CurrentState = State::Inventory;
  CraftItemPanel->SetActive(true);
  gamemanager::tutorialManagerObj->CompletePhase(TutorialPhase::OpenStocksPanel);
  // Has to follow the activation of CraftItemPanel, because ShowPoolProducts skips a list whose
  // panel is not active in the scene.
  ShowPoolProducts();
}

void UIManager::onShowFactory() {
  CurrentState = State::Factory;
  ShowPoolProducts();
  // front() on an empty list is undefined, so without factories the earlier selection stays. The
  // selection is made before SetFactory runs.
  if (!gamemanager::factoryList.empty()) {
    gamemanager::selectedFactory = gamemanager::factoryList.front();
  }
  FactoryPanel->Get<Animator>()->SetBool("FactoryOpen", true);
  gamemanager::SetFactory();
}

void UIManager::onShowProductSellers() {
  // Set before UpdateUI, which fills the seller's balance and profit labels only in this state.
  CurrentState = State::Seller;
  SellerPanel->SetActive(true);
  StationSellerMultiplierStatus->text = gamemanager::GetStationSellerMultiplierStatus();
  CheckCraftAmount();
  UpdateUI();
}

void UIManager::onShowStationSelector() {
  CurrentState = State::StationSelector;
  StationSelectorPanel->SetActive(true);
}

void UIManager::onShowStationBuy() {
  CurrentState = State::BuyStation;
  // CurrentState is already BuyStation when this runs, so the click handler takes its closing path
  // and returns to the main view instead of asking again. "Yes" buys first and then leaves; "No"
  // only leaves.
  const Action leave = [this] { onClickStationBuy(); };
  ReminderManager::instance->OpenReminder(
      ReminderType::buyStation,
      "Buying this station will help you get better prices for selling products. It will cost you "
      "100 energy,\n Are you sure ? ",
      "Yes", "No", 705, 325, {gamemanager::BuyStation, leave}, leave);
}

void UIManager::onShowBonus() {
  CurrentState = State::Bonus;
  BonusPanel->SetActive(true);
}

void UIManager::onShowCEO() {
  CurrentState = State::CEO;
  CEOManager& ceo = *CEOManager::Instance;
  ceo.CEOManagerUI->InitializeProgressBar();
  CEOPanel->Get<Canvas>()->SetEnabled(true);
  // The comparison slots are refilled only if a comparison is under way.
  if (ceo.ComparisonHasStarted) ceo.SetSkillsInComparisonSlot();
  ceo.CEOManagerUI->UpdateMeetingPanelUI();
}

void UIManager::onShowSignIn() {
  // Disabled before SignIn is called, so the button cannot start a second one until
  // EnableSignInBtn(true) is called.
  EnableSignInBtn(false);
  CurrentState = State::SignIn;
  SignInPanel->SetActive(true);
  gamemanager::onlineServicesScriptObj->SignIn();
}

// Shows or hides the inventory over the current screen without touching CurrentState, which
// onClickInventoryPanel has set beforehand. The tiles are updated in both cases.
void UIManager::onShowInventoryPanel(bool value) {
  constexpr int kItemsWithoutScrolling = 9;
  InventoryPanel->SetActive(value);
  InventoryManagerUI& view = *InventoryManager::inventoryManagerUIObj;
  view.UpdateInventoryTiles();
  // Nine items leave the scroll bar as it is; a tenth turns it on.
  if (InventoryManager::inventoryRewardItemCount > kItemsWithoutScrolling) {
    view.scrollBarVertical->SetActive(true);
    view.scrollBarVertical->size = 0;
  }
}

void UIManager::EnableSignInBtn(bool value) { SignInButton->Get<Button>()->interactable = value; }

void UIManager::UpdateManagerBonus() {
  ManagerPanelBonusText->text = gamemanager::CalculateManagerBonus();
}

// Passes on the result of the save, so the caller can tell whether it worked.
bool UIManager::onClickSaveGame() { return SaveGameData::Save(); }

void UIManager::onClickSellItems() { gamemanager::SellItems(); }

void UIManager::onClickReset() { gamemanager::ResetGame(); }

void UIManager::onClickPrivacyPolicy() { Application::OpenWebPage(Settings::Text("termsUrl")); }

void UIManager::ChangeTextColor() { Log::Debug("The pointer is over a text"); }

void UIManager::RevertTextColor() { Log::Debug("The pointer has left a text"); }

}  // namespace rv
