/*
 * Builds gifts of money, goods or energy and credits them. The factories settle amount, good and
 * picture when the gift is made, so Pay only has to choose the account by kind and then show the
 * notice. TrainIncome turns a span of time into money, which can serve as the size of a gift.
 */
#include "services/Reward.h"

#include "core/gamemanager.h"
#include "core/store.h"
#include "platform/sound/Audio.h"
#include "services/Notice.h"

namespace rv {
namespace {

// Indexed by the enum's value in both directions, so the order must match RewardKind.
constexpr const char* kKindNames[] = {"Cash", "Crafts", "Energy"};
constexpr double kFewestGoods = 5;
constexpr double kLeastIncomePerSecond = 20;

}  // namespace

std::string RewardKindName(RewardKind kind) { return kKindNames[static_cast<int>(kind)]; }

std::optional<RewardKind> ParseRewardKind(std::string_view name) {
  const auto found = std::ranges::find(kKindNames, name);
  if (found == std::end(kKindNames)) return std::nullopt;
  return static_cast<RewardKind>(found - kKindNames);
}

Reward Reward::Cash(double amount) { return {"Cash", amount, RewardKind::Cash, "", "Coins"}; }

Reward Reward::Crafts(const std::string& good, double worth) {
  const double price = gamemanager::UnitPriceOf(good);
  // At a price of 30, a worth of 1000 gives 33 units, while a worth of 100 gives 3 and is raised
  // to 5. A price of zero or less skips the division and also gives 5.
  const double count = std::max(kFewestGoods, price > 0 ? std::floor(worth / price) : 0);
  return {"Goods", count, RewardKind::Crafts, good, good};
}

Reward Reward::Energy(double amount) {
  return {"Energy", amount, RewardKind::Energy, "", "EnergyCell"};
}

double Reward::TrainIncome(double seconds) {
  double perSecond = 0;
  for (const Ref<store>& car : gamemanager::storeList) {
    if (car->storeUnlocked && car->StartTimer) perSecond += car->_orignalProfit / car->storeTimer;
  }
  // The minimum applies to the sum over the cars, so with none running 300 seconds still give
  // 6000.
  return std::floor(std::max(kLeastIncomePerSecond, perSecond) * seconds);
}

std::string Reward::Text() const {
  if (R_type == RewardKind::Cash) return gamemanager::FormatNumber(reward);
  return gamemanager::FormatNumberForCrafts(reward) + " " +
         (R_type == RewardKind::Crafts ? materialName : "energy");
}

std::string Reward::PicturePath() const {
  return (R_type == RewardKind::Crafts ? "Trade_Images/" : "Images/") + spriteName;
}

void Reward::Pay(const std::string& occasion) const {
  switch (R_type) {
    case RewardKind::Cash: gamemanager::CustomLoad(reward); break;
    case RewardKind::Crafts: gamemanager::AddPoolCrafts(materialName, reward); break;
    case RewardKind::Energy: gamemanager::AddEnergyToBank(static_cast<float>(reward)); break;
  }
  Audio::Play("coins");
  Notice::Show(PicturePath(), "+" + Text(), occasion);
}

}  // namespace rv
