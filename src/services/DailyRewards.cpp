/*
 * Pays out a weekly row of rewards and records each claim by calendar day. The claimed list is the
 * state behind it all: its first zero marks the next reward, and its dates decide whether another
 * claim is allowed.
 */
#include "services/DailyRewards.h"

#include "core/gamemanager.h"
#include "core/store.h"
#include "persistence/SaveGameData.h"
#include "platform/base/Strings.h"
#include "platform/time/Clock.h"

namespace rv {
namespace {

struct Day {
  RewardKind kind;
  /// Energy, or else minutes of the train's income.
  double size;
};

constexpr Day kRow[DailyRewards::kDays] = {{RewardKind::Cash, 10},   {RewardKind::Energy, 40},
                                           {RewardKind::Crafts, 30}, {RewardKind::Cash, 45},
                                           {RewardKind::Energy, 80}, {RewardKind::Crafts, 90},
                                           {RewardKind::Energy, 200}};

int Today() { return Clock::LocalDay(Clock::Now()); }

}  // namespace

void DailyRewards::Initialize() {
  // Pads a new or short list with zeros, so that the loops can rely on seven entries.
  availableRewardList.resize(kDays);
  claimedRewardList.resize(kDays);
}

Reward DailyRewards::RewardOf(int day) {
  const auto [kind, size] = kRow[day];
  if (kind == RewardKind::Energy) return Reward::Energy(size);
  const double worth = Reward::TrainIncome(size * 60);
  if (kind == RewardKind::Cash) return Reward::Cash(worth);
  // Needs at least one store in the list.
  return Reward::Crafts(ToLower(gamemanager::storeList.front()->FinalProductName), worth);
}

int DailyRewards::DaysClaimed() const {
  const auto claimed = std::ranges::find(claimedRewardList, 0) - claimedRewardList.begin();
  // With no zero left, find gives 7. That stands until a new claim is possible, when the row reads
  // as 0.
  return claimed == kDays && CanClaim() ? 0 : static_cast<int>(claimed);
}

bool DailyRewards::CanClaim() const {
  // A date of today or later blocks the claim, so turning the clock back does not help.
  return std::ranges::all_of(claimedRewardList, [today = Today()](int day) { return day < today; });
}

void DailyRewards::Claim() {
  if (!CanClaim()) return;
  const int day = DaysClaimed();
  for (int each = 0; each < kDays; ++each) {
    availableRewardList[each] = each <= day;
    // Earlier dates stay and later ones are cleared. After a full row the day is 0, so today's
    // date goes first and the six old ones vanish.
    if (each >= day) claimedRewardList[each] = each == day ? Today() : 0;
  }
  RewardOf(day).Pay(Format("The reward of day {}", day + 1));
  SaveGameData::Save();
}

}  // namespace rv
