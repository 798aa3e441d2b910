// Opening and collecting the rewards panel.

#include <cmath>

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "services/OnlineServicesScript.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

void Collect(UIManager& ui, double times) {
  // A video that ends after the plain collect finds nothing left to pay.
  if (!gamemanager::rewardsCounting) return;
  // The total is cut to a whole number before it is multiplied, so 12.7 paid 5 times gives 60 and
  // not 63.
  gamemanager::CustomLoad(std::trunc(CalculationScript::TotalRewards()) * times);
  gamemanager::Calculations->RewardsCollected();
  ui.RewardsPanel->SetActive(false);
  // Cleared before saving; from here the check at the top turns away another collect until
  // onShowRewards sets it again.
  gamemanager::rewardsCounting = false;
  gamemanager::onlineServicesScriptObj->SaveData();
  ui.EnableDisableBuyStationBtn();
}

}  // namespace

void UIManager::gamemanager_CountRewards() {
  // While the game is still loading, the panel is not opened; the flag only records that rewards
  // are waiting to be counted.
  if (CurrentState == State::LoadGame) {
    rewardsToBeCounted = true;
  } else {
    onShowRewards();
  }
}

void UIManager::onShowRewards() {
  RewardsPanel->SetActive(true);
  gamemanager::CalculateStationSellerMultiplier();
  gamemanager::rewardsCounting = true;
}

void UIManager::onCloseRewards() { Collect(*this, 1); }

void UIManager::onCloseRewardsX2() { Collect(*this, 5); }

void UIManager::EnableDisableBuyStationBtn() {
  const std::string& city = gamemanager::Calculations->CurrentStation;
  buyStationBtn->SetActive(!gamemanager::CheckIfCurrentStationIsBought(city));
}

}  // namespace rv
