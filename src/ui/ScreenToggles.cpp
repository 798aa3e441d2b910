/*
 * Turns presses of the menu buttons into changes of screen, with one button both opening and
 * closing. Each handler asks a toggle helper whether to open: in the main view the answer is yes,
 * and elsewhere the helper returns to the main view and answers no. Going from one panel to
 * another therefore takes two presses, except from the contracts, which the full toggle leaves and
 * replaces in one. CurrentState is the shared state that decides all this, and the onShow methods
 * change it.
 */
#include <algorithm>

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "ui/ReminderManager.h"
#include "ui/UIManager.h"

namespace rv {

const char* UIManager::StateName(State state) {
  // Indexed by the value of the state, so the names have to stay in the order of the State
  // enumeration.
  static constexpr const char* kNames[] = {
      "Main",       "Managers",        "Upgrades",     "LoadGame",       "Inventory", "Factory",
      "Seller",     "StationSelector", "CarSelection", "CarChanger",     "Contracts", "Company",
      "BuyStation", "Fleet",           "Bonus",        "InventoryPanel", "CEO",       "SignIn"};
  return kNames[static_cast<int>(state)];
}

bool UIManager::MainViewIsClear() const {
  // Those that are no screen state.
  static constexpr const char* kPanels[] = {"optionsPanel", "HelpPanel", "LeaderboardScreen",
                                            "VideoSpot"};
  // The state alone is not enough, since a reminder, the rewards or one of the named objects can
  // be up while it is still Main.
  if (CurrentState != State::Main || ReminderManager::instance->IsOpen()) return false;
  if (RewardsPanel->ActiveInScene()) return false;
  return std::ranges::none_of(kPanels, [](const char* name) { return Object::FindActive(name); });
}

// Not a plain query: outside the main view it closes the open screen and returns false. Call it
// once per press and open something only on true.
bool UIManager::SimpleToggleOpens() {
  if (CurrentState == State::Main) return true;
  onShowMain();
  return false;
}

bool UIManager::FullToggleOpens() {
  // After this the state is Main, so the call below returns true and the new screen opens on the
  // same press.
  if (CurrentState == State::Contracts) onShowMain();
  return SimpleToggleOpens();
}

void UIManager::onClickManager() {
  // With rewards pending, closing the load screen leads to the rewards instead of the managers.
  // The flag is cleared so that this happens once.
  if (CurrentState == State::LoadGame && rewardsToBeCounted) {
    onShowMain();
    onShowRewards();
    rewardsToBeCounted = false;
    gamemanager::Calculations->CalculationScript_CountRewards();
  } else if (FullToggleOpens()) {
    onShowManagers();
    gamemanager::ShowModifiedProperties();
  }
}

void UIManager::onClickUpgrades() {
  const bool answers = CurrentState == State::Main || CurrentState == State::Contracts ||
                       CurrentState == State::Upgrades;
  // In the remaining states the press is ignored altogether; it does not even close the open
  // screen.
  if (!answers || !FullToggleOpens()) return;
  gamemanager::updateUpgradesHolder();
  onShowUpgrades();
}

void UIManager::onClickInventory() {
  if (FullToggleOpens()) onShowInventory();
}

void UIManager::onClickFactory() {
  if (FullToggleOpens()) onShowFactory();
}

void UIManager::onClickSellerPanel() {
  if (FullToggleOpens()) onShowProductSellers();
}

void UIManager::onClickCarSelection() {
  if (FullToggleOpens()) onShowCarSelection();
}

void UIManager::onClickCarChanger() {
  if (FullToggleOpens()) onShowCarChanger();
}

void UIManager::onClickCompany() {
  if (!FullToggleOpens()) return;
  onShowCompany();
  UpdateUI();
}

void UIManager::onClickFleet() {
  if (FullToggleOpens()) onShowFleetPanel();
}

void UIManager::onClickCEO() {
  if (FullToggleOpens()) onShowCEO();
}

void UIManager::onClickBonus() {
  if (SimpleToggleOpens()) onShowBonus();
}

void UIManager::onCickSignIn() {
  if (SimpleToggleOpens()) onShowSignIn();
}

void UIManager::onClickStationSelector() {
  if (SimpleToggleOpens()) onShowStationSelector();
}

void UIManager::onClickStationBuy() {
  if (SimpleToggleOpens()) onShowStationBuy();
}

void UIManager::onClickContracts() {
  // The full toggle would not do here: pressed in the contracts, it would close them and open them
  // again at once.
  if (SimpleToggleOpens()) onShowContracts();
}

void UIManager::onClickInventoryPanel() {
  // From Managers the first press stores Managers and opens the inventory. The second finds
  // InventoryPanel, leaves prevState alone and so returns to Managers. From a state that cannot
  // open it, prevState equals the current state, which therefore does not change.
  if (CurrentState != State::InventoryPanel) prevState = CurrentState;
  const bool opens =
      CurrentState == State::Managers || CurrentState == State::Fleet || CurrentState == State::CEO;
  CurrentState = opens ? State::InventoryPanel : prevState;
  onShowInventoryPanel(opens);
}

}  // namespace rv
