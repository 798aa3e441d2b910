#pragma once

#include <memory>
#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Component.h"

namespace rv {

/// A chest from a fleet trip. Its cards are made when it is first opened.
class RewardChest : public Component {
 public:
  /// Makes whichever cards do not exist yet, and lays them all out.
  void ClickRewardChest();
  /// Counts one collected card; the last completes the chest.
  void ClaimItemCard();
  /// Draws it closed, open, or gone once it is empty.
  void UpdateUI();
  void ResetChest();
  void DiscardCards();

  /// 1 to 4.
  int chestTier = 1;
  Ref<Image> RewardImage;
  Ref<Label> TierTxt;
  bool RewardCollected = false;
  int RewardsCollectedCount = 0;
  /// A save may hold fewer than `rewardsCount` of a chest that is not opened yet.
  std::vector<std::shared_ptr<RewardItem>> rewardsList;
  int rewardsCount = 0;
  Ref<FleetTrain> fleetTrain;
  bool chestOpened = false;
  /// Its place in the train's list.
  int ChestID = 0;

 private:
  Routine ClaimReward();
};

}  // namespace rv
