#pragma once

#include <array>
#include <string>

#include "fleet/RewardItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerScene.h"

namespace rv {

enum class TestRewardBonusName {
  Total_Income_Bonus,
  Station_Reward_Bonus,
  Trade_Profit_Bonus,
  Contract_Rewards_Bonus,
  Offline_Reward_Bonus,
  Train_Engine,
  Company_Value_Bonus,
  Train_Upgrade_Bonus,
  Fleet_Speed_Bonus,
  Car_Changer_Bonus,
};

/// The developer switches. They are off in the game.
class TestManager : public Component {
 public:
  /// The key of the bonus table that `TestBonusName` stands for.
  std::string TestBonusKey() const {
    constexpr std::array kKeys{"Total Income Bonus",   "Station Reward Bonus",
                               "Trade Profit Bonus",   "Contract Rewards Bonus",
                               "Offline Reward Bonus", "Train Engine",
                               "Company Value Bonus",  "Train Upgrade Bonus",
                               "Fleet Speed Bonus",    "Car Changer Bonus"};
    return kKeys.at(static_cast<std::size_t>(TestBonusName));
  }

  static inline auto& instance = PerScene<Ref<TestManager>>();

  /// While set, every new reward card has the type and the bonus below.
  bool LootBoxTestMode = false;
  RewardItemType LootBoxTestItemType = RewardItemType::gold;
  TestRewardBonusName TestBonusName = TestRewardBonusName::Total_Income_Bonus;

 private:
  void OnCreated() override {
    if (!instance) instance = this;
  }
};

}  // namespace rv
