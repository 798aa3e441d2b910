#pragma once

#include <memory>
#include <string>

#include "core/Declarations.h"
#include "core/OrderedMap.h"
#include "fleet/FleetEnums.h"
#include "platform/scene/Ref.h"

namespace rv {

class RewardItemUI;

using SkillMap = OrderedMap<SkillType, double>;

/// A card in a chest, an item in the inventory, a worn item, or the placeholder of an empty place.
/// The record outlives its view for as long as a list or a character holds it.
class RewardItem {
 public:
  static std::shared_ptr<RewardItem> Placeholder(RewardItemType type);

  bool IsEquipment() const {
    return itemType != RewardItemType::gold && itemType != RewardItemType::energy;
  }
  bool IsWeapon() const;
  /// A tap on the card: the first turns it over, the second collects it.
  void GetReward();

  std::string rewardBonusName;
  /// Of equipment, the name of its picture.
  std::string rewardItemName;
  /// The money or energy that was credited, or the equipment's multiplier.
  double rewardBonusValue = 0;
  RewardItemType itemType = RewardItemType::gold;
  RewardItemLevel itemLevel = RewardItemLevel::normal;
  RewardItemLocation itemLocation = RewardItemLocation::card;
  Ref<RewardItemUI> rewardItemUI;
  /// A card's place in its chest. In the inventory two items may have the same one.
  int rewardItemID = 0;
  bool itemCollected = false;
  Ref<RewardChest> chest;
  SkillMap itemSkills;
  bool CardIsOpened = false;
};

}  // namespace rv
