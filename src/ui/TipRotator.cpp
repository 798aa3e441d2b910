/*
 * Shows hints by writing CurrentTipText, which UIManager::UpdateUI copies to its label, while
 * timers hide a tip or start the next.
 */
#include "ui/TipRotator.h"

#include "core/gamemanager.h"

namespace rv {

void TipRotator::OnCreated() {
  if (!instance) instance = this;
}

void TipRotator::OnStarted() {
  CurrentTipText.clear();
  LoadTips();
  // An untouched starting balance marks a new game. The tips have to be loaded by now, because
  // DisplayTip searches them.
  if (gamemanager::currentBalance == gamemanager::startingBalance) DisplayTip("buy");
}

void TipRotator::LoadTips() {
  Tips.push_back({"buy", "Click the Buy button to purchase a store"});
  Tips.push_back({"produce", "Click the Store icon to begin production"});
  // Leads on to "managers" after 8 seconds, which hides itself after 20.
  Tips.push_back(
      {"purchasemore", "Continue purchasing more stores to make more money!", "managers", 8});
  Tips.push_back({"managers", "Unlock Managers to automate store operations", "", 0, 20});
}

void TipRotator::DisplayTip(const std::string& KeyVal) {
  if (!Active) return;
  for (tip& each : Tips) {
    if (each.tipKey != KeyVal || each.tipdisplayed) continue;
    CurrentTipText = each.tipText;
    if (each.nextTipDelay > 0) {
      NextKeyToDisplay = each.nextTipKey;
      CallAfter("DisplayNextTip", each.nextTipDelay, [this] { DisplayNextTip(); });
    }
    if (each.autoHideDelay > 0) CallAfter("HideTip", each.autoHideDelay, [this] { HideTip(); });
    each.tipdisplayed = true;
  }
}

// Passes a copy, because DisplayTip may overwrite NextKeyToDisplay while it is still comparing
// keys.
void TipRotator::DisplayNextTip() { DisplayTip(std::string(NextKeyToDisplay)); }

void TipRotator::HideTip() { CurrentTipText.clear(); }

}  // namespace rv
