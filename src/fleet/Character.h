#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fleet/BonusTable.h"
#include "fleet/RewardItem.h"
#include "platform/scene/PerScene.h"

namespace rv {

/// A member of the staff, with what they wear and what that gives them.
class Character {
 public:
  using Item = std::shared_ptr<RewardItem>;

  Character();

  // For the loaders. Adding a body place a second time changes nothing.
  void AddInCharacterEquippedItemList(RewardItemType type, Item item);
  void AddInCharacterEquippedAccessoriesList(Item item);
  void AddSlotFullStatusForEquippedItem(RewardItemType type, bool full);
  void AddSlotFullStatusForEquippedAccessories(bool full);

  // For equipping. A weapon has accessory place 0, any other accessory place 1.
  void ReplaceInCharacterEquippedItemList(RewardItemType type, Item item);
  void ReplaceCharacterEquippedAccessoriesList(Item item);
  void ReplaceSlotFullStatusForEquippedItem(RewardItemType type, bool full);
  void ReplaceSlotFullStatusForEquippedAccessories(bool full, const RewardItem& item);

  /// Works out the bonuses and skills afresh from everything that is worn.
  void AddItemBonuses();
  void AddAllBonusesToList();
  void ResetCharacterBonusList();
  void ResetCharacterSkillList();
  void AddItemLowerBonusRemaster();
  void AddItemUpperBonusReMaster();

  int characterId = 0;
  CharacterRankLevel characterRank = CharacterRankLevel::FleetDirector;
  SkillMap characterSkillsList;
  BonusTable characterBonusList;
  std::vector<std::string> allBonuses;
  OrderedMap<RewardItemType, bool> isEquippedItemSlotFull;
  OrderedMap<RewardItemType, Item> characterEquippedItemList;
  std::vector<Item> characterEquippedAccessoriesList;
  std::vector<bool> isEquippedAccessoriesSlotFull;

  /// The one on the staff card, whom an equip dresses.
  static inline auto& selectedCharacter = PerScene<std::shared_ptr<Character>>();

 private:
  /// Game data may give fewer than two accessory places; the first item worn there adds it.
  void GrowAccessoryPlaces(std::size_t count);
  /// The body places and then the accessory places, empty ones included.
  std::vector<Item> Places() const;
  std::vector<double> WornValues(std::string_view bonus) const;
  void AddItemSkills();
  void ApplyCeoLevels();
};

}  // namespace rv
