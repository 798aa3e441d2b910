/*
 * Draws a car's upgrade row and works out the price of its next level. Balance changes and upgrade
 * purchases arrive as hub and car events, and both lead to one redraw, which first looks up the
 * row's widgets if needed. A press on the row's button goes to the car, not to this component.
 */
#include "core/storeupgrade.h"

#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/FleetManager.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {

void storeupgrade::OnEnabled() {
  gamemanager::OnUpdateBalance.Add(this, [this] {
    // The screen refreshes its rows as it opens.
    if (UIManager::instance->StoreUpgradePanel->Active()) StoreUpgradeAvailable();
  });
  store::OnUpdateUpgradeUI.Add(this, &storeupgrade::UpdateUpgradeUI);
}

void storeupgrade::OnDisabled() {
  gamemanager::OnUpdateBalance.Remove(this);
  store::OnUpdateUpgradeUI.Remove(this);
}

// Level, cost and profit factor go back together, because the row shows all three side by side.
void storeupgrade::ResetUpgrade() {
  SetCurrentUpgradeLevel(1);
  upgradeCost = kFirstCost;
  store->currentMultiplier = 1;
}

double storeupgrade::Price() const {
  // The discount counts in single precision, and only from 5 % on; the row shows this same
  // figure, so that it never offers a level that the purchase then refuses.
  const auto bonus =
      static_cast<float>(FleetManager::fleetRewardCardBonusNameList["Train Upgrade Bonus"]);
  // A factor of 0.9 turns a cost of 1000 into about 900, while 0.96 leaves it at 1000.
  return (bonus > 0.95 ? 1 : bonus) * upgradeCost;
}

void storeupgrade::GetHolderRefrences() {
  // Stopping here once the row is known keeps the click handler from being added again at each
  // redraw, which would buy several levels per press.
  if (Holder) return;
  Holder = UIManager::instance->FetchHolder(store->storeName);
  const Object& items = *Holder->Find("InteractableItems");
  UpgradeButton_Holder = items.Find<Button>("UnlockUpgradeButton");
  ButtonText_Holder = items.Find<Label>("UnlockUpgradeButtonText");
  StoreLevelIndicator_Holder = items.Find<Label>("CurrentStoreLevel");
  ExpectedUpgradeMultiplier_Holder = items.Find<Label>("ExpectedUpgradeMultiplier");
  UpgradeButton_Holder->onClick.Add(store.Get(), &store::UpgradeStoreUpgrade);
}

void storeupgrade::StoreUpgradeAvailable() {
  if (store->storeUnlocked) UpdateUpgradeUI();
}

void storeupgrade::UpdateUpgradeUI() {
  GetHolderRefrences();
  const double price = Price();
  const bool complete = _currentUpgradeLevel >= MaxUpgradeLevel;
  // At the top level the button stays disabled whatever the balance.
  const bool buyable = !complete && gamemanager::CanBuy(price);
  UpgradeButton_Holder->interactable = buyable;
  ButtonText_Holder->text = complete ? "Complete" : gamemanager::FormatNumberWithOneDecimal(price);
  ButtonText_Holder->color = Color::Rgb(buyable ? 0x78B455 : 0x846B59);
  StoreLevelIndicator_Holder->text = std::to_string(_currentUpgradeLevel);
  ExpectedUpgradeMultiplier_Holder->text = "x" + FormatGeneral(store->currentMultiplier);
  UIManager::instance->UpdateStoreUpgradesUI();
}

}  // namespace rv
