#include "fleet/RewardChest.h"

#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "fleet/FleetTrain.h"
#include "fleet/RewardItem.h"
#include "fleet/RewardItemUI.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {

void RewardChest::ClickRewardChest() {
  if (!RewardCollected && !IsPending("ClaimReward")) StartRoutine("ClaimReward", ClaimReward());
}

Routine RewardChest::ClaimReward() {
  if (!chestOpened) {
    if (rewardsList.empty()) rewardsCount = gamemanager::fleetChestCardRewardsCount.at(chestTier);
    // A card is credited and listed in one instant, so a save between two of them loses nothing.
    while (std::ssize(rewardsList) < rewardsCount) {
      co_await NextFrame();
      FleetManager::InstantiateNextCard(*this);
    }
    chestOpened = true;
    UpdateUI();
  }
  // The fleet screen may have closed while the cards were being made; they wait in the chest.
  if (UIManager::CurrentState != UIManager::State::Fleet) co_return;
  UIManager& ui = *gamemanager::uiManagerObj;
  // Another chest may have been tapped while the cards were being made.
  ui.onCloseChestCards();
  FleetManager::SelectedRewardChest = this;
  StartRoutine("onShowChestCards", ui.onShowChestCards(this));
}

void RewardChest::ClaimItemCard() {
  if (++RewardsCollectedCount < rewardsCount) return;
  RewardCollected = true;
  UpdateUI();
  fleetTrain->ChestClaimed();
  fleetTrain->OpenTimeSelection();
  DiscardCards();
}

void RewardChest::UpdateUI() {
  RewardImage->Load(
      Format("Images/FleetPanel/Chest{}{}", chestTier, chestOpened ? "Open" : "Close"));
  RewardImage->SetEnabled(!RewardCollected);
  Owner().Get<Button>()->SetEnabled(!RewardCollected);
  TierTxt->text = Format("Tier {}", chestTier);
  TierTxt->SetActive(!chestOpened);
}

void RewardChest::ResetChest() {
  DiscardCards();
  RewardCollected = false;
}

void RewardChest::DiscardCards() {
  for (const auto& card : rewardsList) {
    if (card->rewardItemUI) card->rewardItemUI->Owner().Destroy();
  }
  rewardsList.clear();
}

}  // namespace rv
