#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Declarations.h"
#include "fleet/FleetEnums.h"
#include "platform/scene/Event.h"

namespace rv {

class UIFleetTrain;

/// A side train, which makes timed trips for a ticket and comes back with chests.
class FleetTrain : public Component {
 public:
  static int ChestCountFor(int hours);

  /// Takes the fleet's one purchase slot when that is free and this train is for sale.
  void CheckFleetAvailability();
  void BuyTrain();

  void SelectTimeDuration(int hours);
  void ConfirmTimeDuration();
  void SelectTicketType(std::string_view name);
  void SelectGoldenTicket(bool golden);
  void OpenTimeSelection();
  void StartTrainTimerReward();
  /// A length has been chosen for a trip that has not started yet.
  bool IsBeingPrepared() const { return timerHasBeenSelected && IsAtHome(); }
  /// Neither under way nor back with a reward.
  bool IsAtHome() const { return !rewardTimerHasBeenStarted && !rewardIsReady; }

  /// Seconds left of the trip.
  double TrainRewardTime() const { return trainRewardTime_; }
  /// 0 or less ends the trip.
  void SetTrainRewardTime(double seconds);
  void ReduceIdleRewardTime(double seconds);
  void FinishTrainReward();

  /// Makes whichever of the trip's chests do not exist yet, and shows them all.
  void GetRewards();
  void ChestClaimed();
  void ResetRewardProgress();
  void UpdateTrainUI();
  void SetFleetTrainUI(Ref<UIFleetTrain> view) { FleetTrainUI = view; }

  Event OnUpdateFleetTrain;
  bool trainLocked = false;
  bool timerHasBeenSelected = false;
  bool timerHasBeenConfirmed = false;
  bool ticketHasBeenSelected = false;
  bool rewardTimerHasBeenStarted = false;
  bool rewardIsReady = false;
  /// Hours.
  int selectedTimeDuration = 0;
  /// Counted from 1.
  int TrainID = 0;
  /// The chests that the trip yields: 1 to 3.
  int TrainRewardsCount = 0;
  Ref<UIFleetTrain> FleetTrainUI;
  std::string TrainSpriteName = "TrainFleetUnlocked";
  TicketType CurrentTicketType = TicketType::normal;
  // These must be owned to unlock the train, but are not paid.
  float RequirementEnergy = 0;
  double RequirementCrafts = 0;
  double RequirementCash = 0;
  /// The making of the chests has begun; a save may hold fewer than the trip yields.
  bool chestSpawned = false;
  std::vector<Ref<RewardChest>> RewardChestList;
  int ChestCollected = 0;

 private:
  void OnStarted() override;
  void OnFrame() override;
  Routine ClaimReward();
  void AnnounceChange();
  void DiscardChests();

  double trainRewardTime_ = 0;
};

}  // namespace rv
