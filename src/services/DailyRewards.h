#pragma once

#include <vector>

#include "platform/scene/Object.h"
#include "services/Reward.h"

namespace rv {

/// A row of seven rewards, of which one can be claimed on each calendar day. A missed day loses
/// nothing, and after the seventh the row starts again.
class DailyRewards : public Component {
 public:
  static constexpr int kDays = 7;

  /// Starts from the two lists as they were restored.
  void Initialize();
  /// `day` counts from 0. Money and goods grow with the train's income.
  static Reward RewardOf(int day);
  /// How many of the row's days are done; a full row counts as empty from the next day on.
  int DaysClaimed() const;
  bool CanClaim() const;
  void Claim();

  /// By day of the row: 1 once it has been reached.
  std::vector<int> availableRewardList;
  /// By day of the row: the number of the calendar day on which it was claimed, or 0. Saved with
  /// what the claim paid, so that neither a restart nor a clock set back can pay a day twice.
  std::vector<int> claimedRewardList;
};

}  // namespace rv
