#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace rv {

/// A row of seven rewards, of which one can be claimed on each calendar day.
class DailyRewards : public Component {
 public:
  static constexpr int kDays = 7;

  /// Starts from the two lists as they were restored.
  void Initialize();

  /// By day of the row: 1 once it has been reached.
  std::vector<int> availableRewardList;
  /// By day of the row: the number of the calendar day on which it was claimed, or 0.
  std::vector<int> claimedRewardList;
};

}  // namespace rv
