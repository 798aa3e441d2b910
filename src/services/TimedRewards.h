#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"

namespace rv {

enum class RewardKind { Cash, Crafts, Energy };

/// "Cash", "Crafts" or "Energy".
std::string RewardKindName(RewardKind kind);
std::optional<RewardKind> ParseRewardKind(std::string_view name);

/// One gift of money, goods or energy.
struct Reward {
  /// What it is called, and what the save knows it by.
  std::string unit;
  double reward = 0;
  RewardKind R_type = RewardKind::Cash;
  /// The good of a Crafts reward.
  std::string materialName;
  std::string spriteName;
};

/// A choice of one of three gifts, again and again after a cooldown.
class TimedRewards : public Component {
 public:
  /// Draws the three gifts afresh.
  void AddRewards();

  std::vector<Reward> rewards;
};

}  // namespace rv
