#include "services/TimedRewards.h"

#include "core/gamemanager.h"
#include "persistence/SaveGameData.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/storage/Preferences.h"

namespace rv {
namespace {

constexpr const char* kLastClaimKey = "TimedRewardClaimedAt";

double MinutesOfIncome(int fewest, int most) {
  return Reward::TrainIncome(60.0 * Random::Int(fewest, most + 1));
}

}  // namespace

void TimedRewards::OnCreated() {
  lastClaim_ =
      DateTime::Parse(Preferences::Current().GetString(kLastClaimKey)).value_or(DateTime());
}

void TimedRewards::AddRewards() {
  gamemanager::CalculateEPS();
  rewards = {Reward::Cash(MinutesOfIncome(5, 10))};
  const std::string good = ToLower(gamemanager::GetRandomMaterialName());
  rewards.push_back(Reward::Crafts(good, MinutesOfIncome(8, 15)));
  rewards.push_back(Reward::Energy(Random::Int(15, 31)));
}

double TimedRewards::SecondsLeft() {
  const DateTime now = Clock::Now();
  // Kept, so that a restart with the clock still behind does not start the cooldown once more.
  if (now < lastClaim_) StoreLastClaim(now);
  return std::max(0.0, kCooldownSeconds - now.SecondsSince(lastClaim_));
}

void TimedRewards::StoreLastClaim(DateTime at) {
  lastClaim_ = at;
  Preferences::Current().SetString(kLastClaimKey, lastClaim_.ToText());
}

void TimedRewards::Claim(int index) {
  if (!CanClaim()) return;
  // The cooldown is stored first, so that no kill in between can leave the gift to be had again.
  StoreLastClaim(Clock::Now());
  Preferences::Current().Flush();
  rewards.at(index).Pay("A gift from the depot");
  AddRewards();
  SaveGameData::Save();
}

}  // namespace rv
