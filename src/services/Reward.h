#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rv {

enum class RewardKind { Cash, Crafts, Energy };

/// "Cash", "Crafts" or "Energy".
std::string RewardKindName(RewardKind kind);
std::optional<RewardKind> ParseRewardKind(std::string_view name);

/// One gift of money, goods or energy.
struct Reward {
  static Reward Cash(double amount);
  /// As many of the good as that money buys at its list price, and at least a few.
  static Reward Crafts(const std::string& good, double worth);
  static Reward Energy(double amount);
  /// What the running cars make in that time, goods included; something even in a new game.
  static double TrainIncome(double seconds);

  /// "$12K", "25 steel" or "40 energy".
  std::string Text() const;
  std::string PicturePath() const;
  /// Credits it, and tells the player what it is for.
  void Pay(const std::string& occasion) const;

  /// What the save knows it by.
  std::string unit;
  double reward = 0;
  RewardKind R_type = RewardKind::Cash;
  /// The good of a Crafts reward.
  std::string materialName;
  std::string spriteName;
};

}  // namespace rv
