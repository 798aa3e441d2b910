/*
 * Keeps what a staff member wears and works out bonuses and skills from it. Loaders fill the
 * places through the Add methods and an equip overwrites them through the Replace methods; neither
 * recalculates, so the tables stay stale until AddItemBonuses runs. That method starts both tables
 * afresh, combines the worn values under two different rules and adds the skill points, with a
 * CEO's level gains last.
 */
#include "fleet/Character.h"

#include "fleet/CEOManager.h"
#include "fleet/FleetManager.h"
#include "platform/base/Log.h"

namespace rv {
namespace {

constexpr double kBaseSkill = 10;

std::size_t AccessoryPlace(const RewardItem& item) { return item.IsWeapon() ? 0 : 1; }

// A place can hold a placeholder or an item located elsewhere, and such an entry must give neither
// bonus nor skill.
bool IsWorn(const RewardItem& item) {
  return item.itemLocation == RewardItemLocation::characterSlot;
}

}  // namespace

Character::Character() {
  using enum SkillType;
  for (const SkillType skill : {Barter, Cunning, Morale, Persuasion, Tactics}) {
    characterSkillsList[skill] = kBaseSkill;
  }
}

void Character::AddInCharacterEquippedItemList(RewardItemType type, Item item) {
  if (!characterEquippedItemList.contains(type)) characterEquippedItemList[type] = std::move(item);
}

void Character::AddInCharacterEquippedAccessoriesList(Item item) {
  characterEquippedAccessoriesList.push_back(std::move(item));
}

void Character::AddSlotFullStatusForEquippedItem(RewardItemType type, bool full) {
  if (!isEquippedItemSlotFull.contains(type)) isEquippedItemSlotFull[type] = full;
}

void Character::AddSlotFullStatusForEquippedAccessories(bool full) {
  isEquippedAccessoriesSlotFull.push_back(full);
}

void Character::ReplaceInCharacterEquippedItemList(RewardItemType type, Item item) {
  characterEquippedItemList[type] = std::move(item);
  Log::Debug("Added a key Tile {0} in character {1}", NameOf(type), characterId);
}

void Character::ReplaceCharacterEquippedAccessoriesList(Item item) {
  // The place is read before the move below, which leaves the pointer null.
  const std::size_t place = AccessoryPlace(*item);
  GrowAccessoryPlaces(place + 1);
  characterEquippedAccessoriesList[place] = std::move(item);
}

void Character::ReplaceSlotFullStatusForEquippedItem(RewardItemType type, bool full) {
  isEquippedItemSlotFull[type] = full;
}

void Character::ReplaceSlotFullStatusForEquippedAccessories(bool full, const RewardItem& item) {
  const std::size_t place = AccessoryPlace(item);
  GrowAccessoryPlaces(place + 1);
  isEquippedAccessoriesSlotFull[place] = full;
}

// Fills gaps with placeholders, not null pointers, because the calculations dereference every
// entry of Places(). A first item that is no weapon needs place 1, so place 0 gets a placeholder.
void Character::GrowAccessoryPlaces(std::size_t count) {
  while (characterEquippedAccessoriesList.size() < count) {
    AddInCharacterEquippedAccessoriesList(RewardItem::Placeholder(RewardItemType::Accessorries));
  }
  // Taking the larger size means flags are never cut off; new ones start as false.
  isEquippedAccessoriesSlotFull.resize(std::max(isEquippedAccessoriesSlotFull.size(), count));
}

std::vector<Character::Item> Character::Places() const {
  std::vector<Item> places;
  for (const auto& [type, item] : characterEquippedItemList) places.push_back(item);
  for (const Item& item : characterEquippedAccessoriesList) places.push_back(item);
  return places;
}

std::vector<double> Character::WornValues(std::string_view bonus) const {
  std::vector<double> values;
  for (const Item& item : Places()) {
    if (IsWorn(*item) && item->rewardBonusName == bonus) values.push_back(item->rewardBonusValue);
  }
  return values;
}

void Character::AddItemBonuses() {
  AddAllBonusesToList();
  ResetCharacterBonusList();
  ResetCharacterSkillList();
  AddItemLowerBonusRemaster();
  AddItemUpperBonusReMaster();
  AddItemSkills();
  // Level gains apply to the finished points, so they must follow the items' skills.
  if (characterRank == CharacterRankLevel::CEO) ApplyCeoLevels();
  for (const auto& [key, value] : characterBonusList) {
    if (value != 1) Log::Debug("Bonus {0} has become {1} ", key, value);
  }
}

void Character::AddAllBonusesToList() {
  allBonuses.clear();
  for (const Item& item : Places()) allBonuses.push_back(item->rewardBonusName);
}

void Character::ResetCharacterBonusList() { characterBonusList = {}; }

void Character::ResetCharacterSkillList() {
  // Without this return to 10, each recalculation would add the same items again.
  for (auto& [skill, points] : characterSkillsList) points = kBaseSkill;
}

void Character::AddItemLowerBonusRemaster() {
  for (const std::string_view key : FleetManager::LowerClassBonusName) {
    // A key that nobody's worn item carries gets 1, the neutral value.
    characterBonusList[key] = FleetManager::CombineLowerClassValues(WornValues(key));
  }
}

void Character::AddItemUpperBonusReMaster() {
  for (auto& [key, total] : characterBonusList) {
    if (FleetManager::IsLowerClassBonus(key)) continue;
    total = 1;
    // Gains are added, not multiplied: worn values 1.25 and 1.5 give 1 + 0.25 + 0.5 = 1.75.
    for (const double value : WornValues(key)) total += value - 1;
  }
}

void Character::AddItemSkills() {
  for (const Item& item : Places()) {
    for (const auto& [skill, points] : item->itemSkills) {
      // Points below 1 are ignored altogether, not rounded up.
      if (IsWorn(*item) && points >= 1) characterSkillsList[skill] += points;
    }
  }
}

void Character::ApplyCeoLevels() {
  for (auto& [skill, points] : characterSkillsList) {
    points = CEOManager::Instance->WithLevelGains(points);
  }
}

}  // namespace rv
