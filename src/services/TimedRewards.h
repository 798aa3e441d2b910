#pragma once

#include <vector>

#include "platform/scene/Object.h"
#include "platform/time/Clock.h"
#include "services/Reward.h"

namespace rv {

/// A choice of one of three gifts, again and again after a cooldown.
class TimedRewards : public Component {
 public:
  static constexpr double kCooldownSeconds = 2 * 3600;

  /// Draws the three gifts afresh: money, goods and energy.
  void AddRewards();
  /// By the clock, so it runs while the game is closed; a clock set back only makes it longer.
  double SecondsLeft() const;
  bool CanClaim() const { return SecondsLeft() <= 0; }
  void Claim(int index);

  std::vector<Reward> rewards;

 private:
  void OnCreated() override;

  DateTime lastClaim_;
};

}  // namespace rv
