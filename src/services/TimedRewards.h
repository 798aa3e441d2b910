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
  /// By the clock, so it runs while the game is closed. It is never more than one cooldown: a
  /// clock set back before the last claim starts the cooldown again from the clock's time.
  double SecondsLeft();
  bool CanClaim() { return SecondsLeft() <= 0; }
  void Claim(int index);

  std::vector<Reward> rewards;

 private:
  void OnCreated() override;
  void StoreLastClaim(DateTime at);

  DateTime lastClaim_;
};

}  // namespace rv
