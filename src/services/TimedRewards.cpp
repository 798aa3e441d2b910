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

double TimedRewards::SecondsLeft() const {
  return std::max(0.0, kCooldownSeconds - Clock::Now().SecondsSince(lastClaim_));
}

void TimedRewards::Claim(int index) {
  if (!CanClaim()) return;
  // The cooldown is stored first, so that no kill in between can leave the gift to be had again.
  lastClaim_ = Clock::Now();
  Preferences::Current().SetString(kLastClaimKey, lastClaim_.ToText());
  Preferences::Current().Flush();
  rewards.at(index).Pay("A gift from the depot");
  AddRewards();
  SaveGameData::Save();
}

}  // namespace rv
